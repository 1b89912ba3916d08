#include "Korvath.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Glossiness;
uniform float _Reflection;
uniform float _Wetness;
#ifdef SSR
uniform sampler2D _ScreenCopy;
uniform sampler2D _CameraDepthTexture;  // distance in front of the camera over the far plane
uniform float _StepSpeed;
uniform float _StepAccel;
#endif

#ifdef VERTEX
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec3 vBaked;
void main() { kvLitVertex(vWorldPos, vNormal, vUV, vBaked); }
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec3 vBaked;

#ifdef SSR
const int kSteps = 48;  // with the default pace, about 9 m of reach
const int kRefinements = 5;
const float kMinPixels = 2.0;

// Screen coordinates (0..1) and the distance in front of the camera.
vec3 toScreen(vec3 world) {
    vec4 clip = kv_MatrixVP * vec4(world, 1.0);
    return vec3(clip.xy / clip.w * 0.5 + 0.5, clip.w);
}

float sceneDepth(vec2 uv) { return texture(_CameraDepthTexture, uv).r * kv_ZBufferParams.y; }

bool onScreen(vec3 s) { return s.z > 0.0 && all(greaterThanEqual(s.xy, vec2(0.0))) && all(lessThanEqual(s.xy, vec2(1.0))); }

// How much of the reflected picture to show at a hit: less toward the
// screen's edges, where the picture runs out, and at the ray's far end.
float hitWeight(vec2 uv, float travelled, float reach) {
    vec2 edge = smoothstep(vec2(0.0), vec2(0.08), uv) * smoothstep(vec2(0.0), vec2(0.08), 1.0 - uv);
    return edge.x * edge.y * (1.0 - smoothstep(0.6 * reach, reach, travelled));
}

// Marches along the reflected ray with growing steps; on passing behind the
// depth of what the screen showed, halves back to the crossing.
vec4 reflection(vec3 origin, vec3 direction) {
    float reach = 0.0;
    float step = _StepSpeed;
    for (int i = 0; i < kSteps; ++i) {
        reach += step;
        step += _StepAccel;
    }
    vec2 start = toScreen(origin).xy;
    float t = 0.0;
    step = _StepSpeed;
    for (int i = 0; i < kSteps; ++i) {
        float before = t;
        t += step;
        step += _StepAccel;
        vec3 s = toScreen(origin + direction * t);
        if (!onScreen(s)) return vec4(0.0);
        // Near its start the ray hugs the floor, whose depth one pixel
        // further on differs by more than the ray's height: it would hit
        // the floor itself. It counts from two pixels out, with a margin
        // that grows with the distance.
        vec2 moved = (s.xy - start) * kv_ScreenParams.xy;
        if (dot(moved, moved) < kMinPixels * kMinPixels) continue;
        float behind = s.z - sceneDepth(s.xy);
        float margin = 0.01 + 0.004 * s.z;
        // Thicker with distance, so growing steps do not skip thin things.
        float thickness = 0.15 + step * 4.0;
        if (behind > margin && behind < thickness) {
            float lo = before, hi = t;
            for (int j = 0; j < kRefinements; ++j) {
                float mid = 0.5 * (lo + hi);
                vec3 m = toScreen(origin + direction * mid);
                if (m.z - sceneDepth(m.xy) > 0.0) hi = mid; else lo = mid;
            }
            vec3 hit = toScreen(origin + direction * hi);
            return vec4(texture(_ScreenCopy, hit.xy).rgb, hitWeight(hit.xy, hi, reach));
        }
    }
    return vec4(0.0);
}
#endif

void main() {
    vec4 albedo = texture(_MainTex, vUV) * _Color;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(kv_CameraPos - vWorldPos);
    vec3 color = albedo.rgb * _Wetness * kvLight(vWorldPos, n, vBaked);
    // A wet sheen from the sun, on moving and baked surfaces alike.
    vec3 h = normalize(kv_SunDirection + toEye);
    color += kv_SunColor * pow(max(dot(n, h), 0.0), 8.0 + 120.0 * _Glossiness) * _Glossiness;
#ifdef SSR
    vec4 mirrored = reflection(vWorldPos, reflect(-toEye, n));
    color = mix(color, mirrored.rgb, _Reflection * mirrored.a);
#endif
    kv_FragColor = vec4(kvFog(color, vWorldPos), albedo.a);
}
#endif
