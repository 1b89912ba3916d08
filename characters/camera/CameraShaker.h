#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace game {

/// Sways its object's local rotation slowly around the rest pose, by an amount
/// set by how far the player moved in the frame each sway began.
class CameraShaker : public Component {
public:
    Quat defaultRotation{1, 0, 0, 0};
    Quat qRot{1, 0, 0, 0};
    float shakeMultiplier = 1;
    Action currentAction;
    Timer lastShakeTimer;
    float shakeTime = 2;  // seconds per phase
    /// Metres the player moved during the last frame (per frame, not per second).
    float velocity = 0;
    Vec3 lastPos{0};
    Ref<Object> player;

    void OnStart() override;
    void OnFrame() override;

    virtual void Wait();
    virtual void Shake();
    virtual void Shaking();
    virtual void ShakingBack();
};

}  // namespace game
