#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// Hides the controlled member while the orbit camera is inside its body. A
/// wall right behind the member pulls the camera in as near as 0.2 m from the
/// orbit centre, which sits at head height: the view would be the inside of
/// the head. The member shows again once the camera is clear of it, or when
/// another member takes its place.
class CloseCameraHider {
public:
    /// Body measures around the member's origin, metres.
    static constexpr float kBodyHeight = 2.0f;
    static constexpr float kHideRadius = 0.5f;
    /// The camera has to move this much farther out before the body shows
    /// again, so that a camera resting at the edge does not flicker.
    static constexpr float kShowMargin = 0.1f;

    /// Hides or shows `member` for a camera at `eye`.
    void Update(Object* member, Vec3 eye);
    /// Shows the member hidden last, if any.
    void Show();
    Object* hiddenMember() const { return hidden_.Get(); }

    /// The camera is inside the body's column, grown by `margin` metres.
    static bool Inside(const Object& member, Vec3 eye, float margin);

private:
    Ref<Object> hidden_;
};

}  // namespace game
