#pragma once
#include "characters/member/CloseCameraHider.h"
#include "engine/core/Maths.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace game {

/// Turns the input's move and look vectors into the controlled member's
/// camera-relative walk and the orbit camera behind it: wall avoidance, a
/// spring on the distance, zoom between far and aim distance, recoil kicks.
/// One on "_global"; bots walk by their navigation agents instead.
class MotorMotionInput : public Component {
public:
    // Pitch limits of the orbit, degrees (positive looks down).
    static constexpr float kMinPitch = -50;
    static constexpr float kMaxPitch = 80;

    Ref<CharacterMotor> motor;
    /// x sideways (right positive), y forward; each normally in -1..1.
    Vec3 movementVector{0};
    /// x yaw, y pitch, in degrees.
    Vec3 cameraVector{0};
    /// Member 0's root; never replaced (the side wall test keeps using it).
    Ref<Object> root;
    Ref<Object> currentPlayer;
    bool autoRotate = true;
    float maxRotationSpeed = 360;  // degrees per second
    Vec3 angles{0};
    int levelLayer = Layers::kLevelMask;
    /// y: orbit height over the member's origin; x: sideways offset, driven by zoom.
    Vec3 cameraPosition{0};
    Vec3 orbitCenter{0};
    float cameraDistance = 10;
    float defaultCameraOffset = 0.6f;
    float cameraZoomDisplaceX = 0.6f;
    /// Real time at which the last zoom change began.
    float startTime = 0;
    float camSpeed = 0.1f;  // seconds of real time per zoom change
    bool zoomed = false;
    float floatingDist = 2;
    float nearDist = 0.2f;
    float aimDist = 0.7f;
    float farDist = 0;
    RaycastHit hit;
    RaycastHit sideHit;
    float wallDist = 1;
    bool springZoom = true;
    float springZoomSpeed = 10;  // per second
    bool needCameraShaking = false;
    Timer cameraShakeTimer;
    float shakeTime = 0.3f;
    float shakePart = 0.2f;
    float amplitude = 0;  // degrees per second
    float upperAmplitude = 0;
    float returnAmplitude = 0;
    float upperShakeTime = 0;
    /// Seconds of the running kick already applied to the pitch.
    float shakeElapsed = 0;
    /// -1 when the vertical look is inverted.
    int inverse = 1;

    static inline ClassWide<Ref<Object>> cameraHolder{};
    static inline ClassWide<Ref<Object>> cameraObject{};

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    virtual void SetCameraRotation(Quat rot);
    virtual void ShakeCamera(float amp, float time, float retAmp, float shakePt);
    virtual void ShakingCamera();
    virtual void RecoilToCamera(float force);
    virtual void Movement();
    virtual Vec3 ProjectOntoPlane(Vec3 v, Vec3 normal);
    virtual Vec3 ConstantSlerp(Vec3 from, Vec3 to, float angle);
    virtual void CameraMovement();
    virtual void WallDistance();
    virtual void GetNear();
    virtual void GetNearNoZoom();
    virtual void GetFar();

    static float ClampAngle(float angle, float min, float max);

private:
    /// Moves the pitch along the running kick's curve up to t seconds into it.
    void AdvanceKick(float t);
    /// Starting speeds of the rise and the return, degrees per second.
    float KickRisePeak() const;
    float KickReturnPeak() const;
    /// One step of the zoom to the aim distance and offset.
    void ZoomTowardAim();
    /// Hides the team members the camera has come inside (see CloseCameraHider).
    void HideMembersAtTheCamera();

    CloseCameraHider closeCamera_;
};

}  // namespace game
