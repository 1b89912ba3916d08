#include "Korvath.glsl"
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform float _Ring;

#ifdef VERTEX
out vec3 vWorldPos;
out vec2 vUV;
out vec4 vColor;
void main() { kvParticleVertex(vWorldPos, vUV, vColor); }
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec2 vUV;
in vec4 vColor;

// The ring's soft inner edge, as a fraction of the splat's radius.
const float kEdge = 0.3;

void main() {
    vec4 c = texture(_MainTex, vUV) * vColor * _TintColor;
    // 0 at the centre, 1 at the middle of each side.
    float fromCentre = length(vUV - 0.5) * 2.0;
    float opened = _Ring / 5.0 * (1.0 + kEdge) - kEdge;
    c.a *= smoothstep(opened, opened + kEdge, fromCentre);
    kv_FragColor = vec4(kvFog(c.rgb, vWorldPos), c.a);
}
#endif
