#include "Korvath.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Glossiness;
uniform float _Burn;
uniform vec4 _CharColor;
uniform vec4 _EmberColor;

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

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Smooth value noise over the texture, two octaves: where the char starts first.
float patches(vec2 uv) {
    float total = 0.0;
    float scale = 9.0;
    float weight = 0.65;
    for (int octave = 0; octave < 2; ++octave) {
        vec2 cell = floor(uv * scale);
        vec2 f = fract(uv * scale);
        f = f * f * (3.0 - 2.0 * f);
        float a = hash(cell), b = hash(cell + vec2(1.0, 0.0));
        float c = hash(cell + vec2(0.0, 1.0)), d = hash(cell + vec2(1.0, 1.0));
        total += weight * mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
        scale *= 3.1;
        weight = 0.35;
    }
    return total;
}

void main() {
    vec4 albedo = texture(_MainTex, vUV) * _Color;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float burn = clamp(_Burn, 0.0, 1.0);
    // The front runs from -0.1 to 1.1 over the noise so that 0 and 1 are clean.
    float front = burn * 1.2 - 0.1;
    float field = patches(vUV);
    float charred = smoothstep(field - 0.04, field + 0.04, front);
    float edge = smoothstep(0.035, 0.0, abs(front - field)) * step(0.001, burn) * (1.0 - burn * 0.7);
    vec3 surface = mix(albedo.rgb, _CharColor.rgb, charred);
    vec3 color = surface * kvLight(vWorldPos, n, vBaked);
    color += _EmberColor.rgb * edge;
    kv_FragColor = vec4(kvFog(color, vWorldPos), albedo.a);
}
#endif
