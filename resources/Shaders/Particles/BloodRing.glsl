#include "ParticleStages.glsl"
uniform float _Ring;

#ifdef FRAGMENT
// The ring's soft inner edge, as a fraction of the splat's radius.
const float kEdge = 0.3;

void main() {
    vec4 c = kvParticleColour();
    // 0 at the centre, 1 at the middle of each side.
    float fromCentre = length(vUV - 0.5) * 2.0;
    float opened = _Ring / 5.0 * (1.0 + kEdge) - kEdge;
    c.a *= smoothstep(opened, opened + kEdge, fromCentre);
    kv_FragColor = vec4(kvFog(c.rgb, vWorldPos), c.a);
}
#endif
