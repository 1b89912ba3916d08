#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class EventSystem;
class GraphicRaycaster;
class Image;
}  // namespace eng

namespace game {

/// A pointer for menus worked with a gamepad. The movement axes move it about
/// one screen width a second at full deflection, on real time; it highlights
/// what lies under it, clicks buttons, toggles and dropdowns with pad buttons
/// 0 to 3, drags sliders, scrolls scroll views, tilts as it moves and can hide
/// itself while it rests.
class VantarCursor : public Component {
public:
    static constexpr int kClickButtons = 4;
    /// Its position's z while it hovers.
    static constexpr float kHoverDepth = 10;
    /// Motion below this many pixels a frame counts as rest.
    static constexpr float kRestPixels = 0.5f;
    static constexpr int kSpeedDivisor = 5;

    Ref<GraphicRaycaster> raycaster;
    PointerEvent pointerData;
    Ref<EventSystem> eveSystem;
    /// Moved as the pointer: screen pixels from the bottom left.
    Ref<Object> cursorObject;
    float cursorSpeed = 5;
    bool startedDragging = false;
    Ref<Object> objectToDrag;
    bool isScroll = false;
    float lastCursorPosition = 0;
    Vec2 cursorVelocity{0};
    Vec2 lastPos{0};
    Ref<Image> cursorImage;
    bool autoHide = false;
    Timer hideTimer;
    float hideTime = 4;  // seconds of rest, on game time
    float screenRelativeSpeed = 0;

    void OnFrame() override;
    void OnStart() override;
    virtual void CursorHover();
    virtual bool GamepadPressed();
    virtual bool GamepadPressedDown();
    virtual bool GamepadPressedUp();
    void OnEnable() override;

private:
    Vec2 CursorPoint() const;
    void ShowImage(bool shown);
    void ClickAll(const std::vector<Object*>& hits);
    void DragOrPick(const std::vector<Object*>& hits);
};

}  // namespace game
