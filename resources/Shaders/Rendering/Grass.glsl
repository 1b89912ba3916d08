#include "Korvath.glsl"
uniform vec4 _Color;
uniform vec4 _TipColor;
uniform float _Sway;
uniform vec4 Size;
uniform vec4 Right;
uniform vec4 Up;

#ifdef VERTEX
out vec3 vWorldPos;
out vec2 vCorner;
out float vShade;
void main() {
    vec3 ground = (kv_ObjectToWorld * vec4(kv_Position, 1.0)).xyz;
    vec2 corner = kv_UV0;
    float own = kv_UV1.x;  // -1..1 per blade
    // Tips swing on a slow wave with a phase of their own; roots stay put.
    float lean = sin(kv_Time.y * (1.2 + 0.3 * own) + own * 6.2832) * _Sway * corner.y;
    float height = Size.y * (0.8 + 0.2 * own);
    vec3 p = ground + Right.xyz * ((corner.x - 0.5 + lean) * Size.x) + Up.xyz * (corner.y * height);
    vWorldPos = p;
    vCorner = corner;
    vShade = 0.85 + 0.15 * own;
    gl_Position = kv_MatrixVP * vec4(p, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec2 vCorner;
in float vShade;

// Three pointed blades across the quad, leaning apart as they rise.
float tuft(vec2 uv) {
    float inside = 0.0;
    for (int i = 0; i < 3; ++i) {
        float fi = float(i);
        float centre = 0.25 + 0.25 * fi + (fi - 1.0) * 0.18 * uv.y;
        float halfWidth = 0.11 * (1.0 - uv.y * (0.9 + 0.05 * fi));
        inside = max(inside, step(abs(uv.x - centre), halfWidth));
    }
    return inside;
}

void main() {
    if (tuft(vCorner) < 0.5) discard;
    vec3 albedo = mix(_Color.rgb, _TipColor.rgb, vCorner.y) * vShade;
    vec3 color = albedo * kvLight(vWorldPos, vec3(0.0, 1.0, 0.0), vec3(0.0));
    kv_FragColor = vec4(kvFog(color, vWorldPos), 1.0);
}
#endif
