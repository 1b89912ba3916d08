#pragma once
// The older screen layer, drawn over every canvas and label: a picture in a
// pixel rectangle (fades, black screens) and a text at a pixel offset. They
// need no canvas, so they show also when the HUD is gone. Showing is the
// component's enabled flag.
#include "engine/core/Maths.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace eng {

class ScreenTexture : public Component {
public:
    /// Pixels from the bottom left of the screen.
    Rect pixelInset{0, 0, 128, 128};
    Color color = Color::White();
    /// None: a plain colour.
    std::shared_ptr<Texture> texture;

    bool shown() const { return enabled(); }
    void SetShown(bool show) { SetEnabled(show); }
    bool HitTest(Vec2 screenPoint) const;
    ~ScreenTexture() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class ScreenText : public Component {
public:
    std::string text;
    std::string font{"Play"};
    int fontSize = 16;
    Color color = Color::White();
    /// Added to the place the object's x and y name as fractions of the screen.
    Vec2 pixelOffset{0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    ~ScreenText() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

namespace LegacyScreen {
/// Draws every shown screen texture and text in scene order.
void DrawAll();
/// Queues a text whose box's anchor corner sits at `at` (screen pixels).
void DrawText(std::string_view text, const std::string& font, int pixelSize, const Color& color, TextAnchor anchor,
              Vec2 at, int layer);
/// Queues a text laid out in a box (screen pixels from the bottom left); it is not clipped to it.
void DrawTextInBox(std::string_view text, const TextSettings& settings, const Color& color, const Rect& box, int layer);
}  // namespace LegacyScreen

}  // namespace eng
