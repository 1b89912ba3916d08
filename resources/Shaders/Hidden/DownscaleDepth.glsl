#include "Korvath.glsl"
uniform sampler2D _CameraDepthTexture;

#ifdef VERTEX
out vec2 vUV;
void main() {
    vUV = kvFullscreenCorner();
    gl_Position = vec4(vUV * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
void main() {
    float near = kv_ZBufferParams.x;
    float far = kv_ZBufferParams.y;
    float ndc = texture(_CameraDepthTexture, vUV).r * 2.0 - 1.0;
    float eye = 2.0 * near * far / (far + near - ndc * (far - near));
    kv_FragColor = vec4(clamp(eye / far, 0.0, 1.0), 0.0, 0.0, 1.0);
}
#endif
