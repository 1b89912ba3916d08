#include "Korvath.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Mix;

#ifdef VERTEX
out vec2 vUV;
void main() {
    KvVertex v = kvWorldVertex();
    vUV = kv_UV0;
    gl_Position = kv_MatrixVP * vec4(v.position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;

// A cheap hash: one grain of static per texel block and per tick.
float grain(vec2 cell, float tick) {
    return fract(sin(dot(cell + tick, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec3 picture = texture(_MainTex, vUV).rgb * _Color.rgb;
    float tick = floor(kv_Time.y * 24.0);  // static changes 24 times a second
    float snow = grain(floor(vUV * vec2(160.0, 100.0)), tick);
    float roll = 0.85 + 0.15 * sin(vUV.y * 40.0 + kv_Time.y * 6.0);  // rolling scan bands
    vec3 noisy = vec3(snow * roll);
    kv_FragColor = vec4(mix(picture, noisy, clamp(_Mix, 0.0, 1.0)), 1.0);
}
#endif
