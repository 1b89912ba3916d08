#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace game {

/// Hides a team member while the orbit camera is inside its body. A wall
/// right behind the controlled member pulls the camera in as near as 0.2 m
/// from the orbit centre, which sits at head height: the view would be the
/// inside of the head, or a shoulder filling the screen while aiming; and a
/// bot may walk right up to the camera. A member shows again once the camera
/// is clear of it. A fallen member always shows: the team revives it there.
class CloseCameraHider {
public:
    /// Body measures around the member's origin, metres.
    static constexpr float kBodyHeight = 2.0f;
    /// Reaches past the shoulder that an aiming camera, pulled in by a
    /// wall, sits beside (0.6 m to the right of the orbit centre).
    static constexpr float kHideRadius = 0.65f;
    /// The camera has to move this much farther out before the body shows
    /// again, so that a camera resting at the edge does not flicker.
    static constexpr float kShowMargin = 0.1f;

    /// Hides or shows each of `members` for a camera at `eye`; a member
    /// hidden before and missing from the list shows again.
    void Update(const std::vector<Object*>& members, Vec3 eye);
    /// Shows every member hidden.
    void ShowAll();
    bool IsHidden(const Object* member) const;

    /// The camera is inside the body's column, grown by `margin` metres.
    static bool Inside(const Object& member, Vec3 eye, float margin);

private:
    std::vector<Ref<Object>> hidden_;
};

}  // namespace game
