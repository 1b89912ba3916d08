#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

namespace game {

KV_ENUM(RotationAxes, MouseXAndY, MouseX, MouseY);

/// Turns its object with the mouse: yaw, pitch or both. Yaw alone is smoothed,
/// so the object keeps turning a little after the mouse stops. Hides the
/// system cursor while it runs.
class MouseLookInterpolated : public Component {
public:
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;  // degrees per unit of "Mouse X"
    /// The smoothed yaw step of the previous frame, degrees.
    float lastRotationX = 0;
    float sensitivityY = 15;  // degrees per unit of "Mouse Y"
    float minimumY = -60;     // degrees
    float maximumY = 60;      // degrees
    /// Accumulated pitch, degrees; positive looks up.
    float rotationY = 0;

protected:
    void OnStart() final;
    void OnFrame() final;

private:
    void SmoothYaw();
    void AccumulatePitch();
};

}  // namespace game
