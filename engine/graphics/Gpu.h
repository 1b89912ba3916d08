#pragma once
// The renderer's GL side, shared by this folder's sources: the context,
// textures, meshes and render targets, each made on the GPU when first used
// and made again after the context changes. No GL header here (GL names are
// plain unsigned numbers), and nothing outside this folder includes it but
// its tests.
#include "engine/core/Maths.h"

#include <cstdint>
#include <string_view>

namespace eng {

class Mesh;
class RenderTexture;
class Texture;
struct ShaderPass;

namespace gpu {

/// The current context's id (rises with every Init), 0 without one. The
/// context is current on the calling thread once it returns: every way into
/// GL passes here first.
unsigned Context();
void SetContext(unsigned id);
bool HasExtension(std::string_view name);

/// Uploads when needed and returns the GL name (0 without a context).
unsigned TextureName(Texture& texture);
/// Binds to a texture unit; nullptr binds white.
void BindTexture(int unit, Texture* texture);
void DeleteTexture(Texture& texture);
/// Switches an sRGB picture to handing out its stored bytes as they are,
/// unfiltered, or back to decoding and filtering them. False (and nothing
/// changed) on a device that always decodes.
bool SampleStoredBytes(Texture& texture, bool stored);

/// Uploads when needed and binds the vertex array; false for an empty mesh.
bool BindMesh(const Mesh& mesh);
void DrawSubMesh(const Mesh& mesh, int subMesh);
void DrawIndices(uint32_t firstIndex, uint32_t indexCount);
void DeleteMesh(const Mesh& mesh);

/// Makes the framebuffer of a render texture when needed; false when the
/// device cannot draw into its format.
bool EnsureFramebuffer(RenderTexture& target);
/// Draws into the render texture, or the window for nullptr.
void BindTarget(RenderTexture* target);
void DeleteFramebuffer(RenderTexture& target);
/// The window's framebuffer (0, or another when drawing a screenshot).
void SetWindowFramebuffer(unsigned framebuffer);
/// The window's framebuffer is sRGB and the device can switch its encoding
/// off: the scene can then be drawn straight into it.
bool WindowEncodingSwitchable();
/// Whether what is drawn into the window is encoded to sRGB from the next
/// BindTarget on, where that can be switched: on only while the scene is
/// drawn straight into it. Pictures always encode as their format says.
void SetWindowEncodes(bool encode);
/// What the window does with writes now: true when it encodes them to sRGB.
bool WindowEncodes();

/// Sets blending, depth and culling for a pass, skipping what is already set.
void ApplyPassState(const ShaderPass& pass);
/// Copies over the whole target: the pass's blending, no depth, no culling.
void ApplyBlitState(const ShaderPass& pass);
/// Turns the sRGB encoding of writes into sRGB targets on or off, where the
/// device can switch it.
void SetSrgbWrites(bool on);
/// Forgets the cached state (after foreign GL calls or a new context).
void ResetState();
void Viewport(int x, int y, int width, int height);
void Clear(bool color, bool depth, const Color& linearColor);
/// A triangle covering the viewport (blits, post-processing, sky).
void DrawFullscreenTriangle();

/// Whether queued draws are flushed whenever the device has finished the
/// last ones (for a software rasteriser, which fills beside the game's thread).
/// Set for each new context; off before the context goes.
void SetFlushWhenIdle(bool on);
/// Called after every draw call: flushes when paced and the device is idle.
void AfterDraw();

}  // namespace gpu
}  // namespace eng
