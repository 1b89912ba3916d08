/*
 * Moves a menu pointer with the movement axes and turns pad buttons into clicks, drags and
 * scrolling on the widgets beneath it. Each frame measures the last movement, applies the new
 * step, and lets CursorHover clamp the position, raycast and pass the hits to ClickAll and
 * DragOrPick. Tilt and visibility are then set from the measured movement. A drag keeps its state
 * across frames until a pad button is released.
 */
#include "characters/controls/VantarCursor.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <array>

namespace game {

COMPONENT(VantarCursor, Component) {
    FIELD(raycaster);
    FIELD(eveSystem);
    FIELD(cursorObject);
    FIELD(cursorSpeed);
    FIELD(autoHide);
    FIELD(hideTime);
}

namespace {

// The array's size is fixed by kClickButtons, so both must change together; a larger count with no
// added names would leave null entries to be passed to Input.
constexpr std::array<const char*, VantarCursor::kClickButtons> kButtonNames{"joystick button 0", "joystick button 1",
                                                                            "joystick button 2", "joystick button 3"};

template <class Check>
bool AnyButton(Check check) {
    return std::any_of(kButtonNames.begin(), kButtonNames.end(), check);
}

bool HasScrollView(const Object* object) { return object && object->GetComponent<ScrollRect>(); }

}  // namespace

bool VantarCursor::GamepadPressed() {
    return AnyButton([](const char* name) { return Input::GetKey(name); });
}

bool VantarCursor::GamepadPressedDown() {
    return AnyButton([](const char* name) { return Input::GetKeyDown(name); });
}

bool VantarCursor::GamepadPressedUp() {
    return AnyButton([](const char* name) { return Input::GetKeyUp(name); });
}

void VantarCursor::OnStart() {
    cursorImage = object().GetComponent<Image>();
    hideTimer = Timer{};
    if (autoHide) ShowImage(false);
    // NOLINTNEXTLINE(bugprone-integer-division): the speed is kept in whole pixels
    screenRelativeSpeed = static_cast<float>(Screen::width() / kSpeedDivisor);
    pointerData = PointerEvent{};
}

void VantarCursor::OnEnable() {
    cursorImage = object().GetComponent<Image>();
    const Vec2 centre(Screen::width() / 2, Screen::height() / 2);
    if (cursorObject) cursorObject->SetPosition(Vec3(centre, 0));
    // Set to the same centre as the cursor so that the jump does not count as movement in the next
    // frame.
    lastPos = centre;
    if (autoHide) ShowImage(false);
}

Vec2 VantarCursor::CursorPoint() const { return cursorObject ? Vec2(cursorObject->position()) : Vec2(0); }

void VantarCursor::ShowImage(bool shown) {
    if (cursorImage) cursorImage->SetEnabled(shown);
}

void VantarCursor::OnFrame() {
    if (!cursorObject) return;
    const Vec2 at = CursorPoint();
    // This is the movement of the previous frame, after clamping. A cursor pushed against a screen
    // edge therefore counts as resting on that axis.
    cursorVelocity = at - lastPos;
    lastPos = at;

    const Vec2 axes(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    // Unscaled time keeps the pointer working when game time is slowed or stopped. On a screen
    // 1920 wide the relative speed is 384, which times a cursorSpeed of 5 gives 1920 pixels a
    // second, or 32 in a sixtieth.
    const Vec2 step = axes * cursorSpeed * screenRelativeSpeed * Time::unscaledDelta;
    cursorObject->SetPosition(Vec3(at + step, 0));
    CursorHover();

    const Vec3 euler = cursorObject->eulerAngles();
    // The tilt in degrees is the sum of both components: 6 right and 2 down give 4.
    cursorObject->SetEulerAngles(Vec3(euler.x, euler.y, cursorVelocity.x + cursorVelocity.y));

    // Drawn only while the pad drives the menu: a player on keys, mouse or
    // touch points for themselves and would see a stray cross.
    const bool padLive = Input::LastDevice() == InputDevice::Gamepad;
    if (!autoHide) return ShowImage(padLive);
    if (glm::length(cursorVelocity) > kRestPixels) {
        hideTimer.Reset();
        ShowImage(padLive);
    }
    if (hideTimer.Seconds() > hideTime || !padLive) ShowImage(false);
}

void VantarCursor::CursorHover() {
    if (!cursorObject) return;
    Vec2 at = CursorPoint();
    at.x = std::clamp(at.x, 0.0f, static_cast<float>(Screen::width()));
    at.y = std::clamp(at.y, 0.0f, static_cast<float>(Screen::height()));
    cursorObject->SetPosition(Vec3(at, kHoverDepth));
    pointerData.position = at;

    std::vector<Object*> hits;
    if (raycaster)
        for (const UiRaycastHit& hit : raycaster->Raycast(at)) hits.push_back(hit.object);

    // Each hit in turn is selected; the last one stays so.
    for (Object* hit : hits) EventSystem::SetSelectedObject(hit);

    if (GamepadPressedDown()) ClickAll(hits);
    if (GamepadPressed()) DragOrPick(hits);
    if (GamepadPressedUp()) {
        startedDragging = false;
        isScroll = false;
    }
    // Stored last, because DragOrPick needs the previous frame's height to work out the scroll
    // distance.
    lastCursorPosition = pointerData.position.y;
}

void VantarCursor::ClickAll(const std::vector<Object*>& hits) {
    // Topmost first, down to the first graphic that no widget answers for: a
    // panel's backdrop covers what lies beneath it (the team panel under the
    // terminal's add overlay), which the mouse and a finger cannot reach either.
    for (Object* hit : hits) {
        // A hit that has a click handler but is none of the three widget types is passed over
        // without ending the walk.
        if (!UiEvents::FindHandler(hit, kUiPointerClick)) return;
        if (hit->GetComponent<Button>() || hit->GetComponent<Toggle>() || hit->GetComponent<Dropdown>())
            UiEvents::Execute(hit, kUiPointerClick, pointerData);
    }
}

void VantarCursor::DragOrPick(const std::vector<Object*>& hits) {
    // Once picked, the object is kept even if the pointer leaves it. If it has gone, nothing else
    // is picked until a release clears the flag.
    if (startedDragging) {
        if (!objectToDrag) return;
        if (isScroll) {
            Vec3 p = objectToDrag->position();
            // Scrolling moves the picked object itself, and only vertically: a cursor going from
            // 300 to 312 lifts it by 12.
            p.y += pointerData.position.y - lastCursorPosition;
            objectToDrag->SetPosition(p);
        } else {
            UiEvents::Execute(objectToDrag.Get(), kUiDrag, pointerData);
        }
        return;
    }
    // Each hit replaces the one before, so the last is dragged unless a slider ends the search. A
    // scroll view is recognised on the parent or grandparent of a hit, and a slider inside one
    // cancels scrolling so that its handle can be dragged.
    for (Object* hit : hits) {
        objectToDrag = hit;
        startedDragging = true;
        Object* parent = hit->parent();
        if (HasScrollView(parent) || (parent && HasScrollView(parent->parent()))) isScroll = true;
        if (hit->GetComponent<Slider>()) {
            isScroll = false;
            break;
        }
    }
}

}  // namespace game
