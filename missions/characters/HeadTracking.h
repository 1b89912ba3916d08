#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// How one kind of character turns its head towards the player.
struct HeadTurn {
    float turnRate;       // per second, towards the target
    float returnRate;     // per second, back to the animated pose
    Vec3 boneCorrection;  // Euler degrees applied after the look rotation
};

/// The head of a character that looks at the player while the player is in
/// front of it, and lets the head drift back to its animated pose otherwise.
/// Runs after the animation has posed the skeleton.
struct HeadTracking {
    /// At this angle from the character's forward or more the head lets go.
    static constexpr float kGiveUpAngle = 70;  // degrees
    /// The point looked at stands this far above the target's origin.
    static constexpr float kEyeHeight = 1.6f;  // metres
    static constexpr const char* kTargetName = "Player";
    static inline const HeadTurn kGuard{20, 10, Vec3(0, 0, -90)};
    static inline const HeadTurn kCrew{5, 5, Vec3(20, 0, -90)};

    /// The object "Player", or none.
    static Object* FindTarget();
    /// One late step: turns `head` (of the character `body`) and keeps the
    /// last rotation and angle; nothing without a head or a target.
    static void Track(const Object& body, const Ref<Object>& head, const Ref<Object>& headTarget,
                      Quat& lastHeadRotation, float& headAngle, const HeadTurn& turn, float deltaSeconds);
};

}  // namespace game
