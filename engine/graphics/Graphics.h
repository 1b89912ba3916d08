#pragma once
// The renderer as a service. Init takes the window's GL ES 3.0 context and
// draws in the world's draw phase: every enabled camera by depth, the
// screen-space batches (Draw2D), then a requested screenshot; the window is
// swapped at the frame's end. Without a context nothing draws and the
// simulation runs on. The game loop starts it through the service list.
#include "engine/core/Maths.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Material;
class RenderTexture;
class Texture;

namespace Graphics {

/// Needs the window's context to be current. False, with a message that says
/// what is missing, when the device cannot run the game.
bool Init();
void Shutdown();
bool IsReady();
/// "OpenGL ES 3.2 Mesa 22.3.6" or similar; empty before Init.
std::string DeviceName();

/// Draws the frame now: what the draw phase does (tests call it directly).
void RenderFrame();

/// The size the game draws for, in pixels: the screen's (a set resolution,
/// else the window's drawable size). The picture is scaled to the window.
glm::ivec2 ScreenSize();

/// Copies a texture into a render texture (nullptr: the frame being drawn),
/// plainly or through a material's pass (-1: all passes). The source is the
/// material's "_MainTex" for that draw.
void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);

/// Saves the next frame as a PNG at 1 to 4 times the screen size.
void CaptureScreenshot(const std::string& path, int factor = 1);

/// Writes the window's pixels as they stand, before the swap, to a PNG
/// (a full-screen video's picture, which no frame draws).
void SaveScreen(const std::string& path);

/// The window's pixels as RGBA8 rows from the bottom, before the swap (tests).
std::vector<uint8_t> ReadScreen();
glm::u8vec4 ReadScreenPixel(int x, int y);

/// Parts of a frame whose time the split below keeps.
enum class FramePart { Clear, Opaque, Transparent, Effects, Present, Interface, Count };
const char* FramePartName(FramePart part);

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
    /// Times the queued draws were flushed to the device along the way.
    int handOvers = 0;
    /// Milliseconds each part took, when the split is on (zero otherwise).
    double partMs[int(FramePart::Count)] = {};
};
const FrameStats& LastFrameStats();

/// Times each part of the frame by waiting for the device after it: for
/// measuring only, since the waits keep the device from overlapping parts.
void SetFrameSplit(bool on);

}  // namespace Graphics

}  // namespace eng
