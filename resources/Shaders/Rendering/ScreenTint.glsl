#include "Korvath.glsl"
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Intensity;
uniform vec4 _UV_Transform;  // a 2 x 2 matrix on the picture's coordinates, row by row

#ifdef VERTEX
out vec2 vUV;
void main() {
    vec2 corner = kvFullscreenCorner();
    vUV = mat2(_UV_Transform.x, _UV_Transform.z, _UV_Transform.y, _UV_Transform.w) * corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;

vec3 overlay(vec3 base, vec3 blend) {
    vec3 low = 2.0 * base * blend;
    vec3 high = 1.0 - 2.0 * (1.0 - base) * (1.0 - blend);
    return mix(low, high, step(0.5, base));
}

void main() {
    vec4 picture = texture(_MainTex, vUV);
    vec3 c = kvLinearToSrgb(picture.rgb);
    vec3 tint = kvLinearToSrgb(_Color.rgb);
    float k = _Intensity;
#if defined(ADDITIVE)
    vec3 result = c + tint * k;
#elif defined(SCREEN)
    vec3 result = mix(c, 1.0 - (1.0 - c) * (1.0 - tint), k);
#elif defined(MULTIPLY)
    vec3 result = mix(c, c * tint, k);
#elif defined(OVERLAY)
    vec3 result = mix(c, overlay(c, tint), k);
#else
    vec3 result = mix(c, tint, clamp(_Color.a * k, 0.0, 1.0));
#endif
    kv_FragColor = vec4(kvSrgbToLinear(clamp(result, 0.0, 1.0)), picture.a);
}
#endif
