#include "characters/member/MotorMotionInput.h"

#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {

COMPONENT(MotorMotionInput, Component) {
    FIELD(autoRotate);
    FIELD(maxRotationSpeed);
    FIELD(levelLayer);
    FIELD(cameraPosition);
    FIELD(cameraDistance);
    FIELD(defaultCameraOffset);
    FIELD(camSpeed);
    FIELD(floatingDist);
    FIELD(nearDist);
    FIELD(aimDist);
    FIELD(wallDist);
    FIELD(springZoom);
    FIELD(springZoomSpeed);
    FIELD(inverse);
}

namespace {

constexpr float kWallProbeRadius = 0.3f;
constexpr float kWallProbeLength = 20;
constexpr float kSideProbeLength = 1;
constexpr float kFarViewDistance = 2;
constexpr float kFarViewOffset = 0.3f;    // sideways, metres
constexpr float kMinMoveSquared = 0.01f;  // below this the member keeps its facing

float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void MotorMotionInput::OnCreate() {
    // "Player" and its rig are required content of level and hub scenes;
    // without them there is nothing to drive.
    Object* player = Find("Player");
    if (!player) return;
    currentPlayer = player;
    root = player->root();
    motor = player->GetComponent<CharacterMotor>();
    Object* holder = player->Find("PlayerCameraHolder");
    if (!holder) return;
    cameraHolder = holder;
    cameraObject = holder->Find("PlayerCamera");
    holder->SetParent(nullptr, true);
    angles = math::EulerAngles(root->rotation());
    cameraVector.x = angles.y;
    cameraVector.y = angles.x;
    CameraMovement();
    cameraShakeTimer.Reset();
}

void MotorMotionInput::OnFrame() {
    if (!currentPlayer || !cameraHolder.get()) return;
    if (motor && motor->canControl) Movement();
    WallDistance();
    CameraMovement();
    if (!autoRotate) currentPlayer->SetEulerAngles(Vec3(0, cameraHolder->eulerAngles().y, 0));
}

void MotorMotionInput::OnLateFrame() {
    if (needCameraShaking) ShakingCamera();
}

void MotorMotionInput::Movement() {
    Object& holder = *cameraHolder.get();
    Object& member = *currentPlayer;
    Vec3 direction(movementVector.x, movementVector.y, 0);
    float length = glm::length(direction);
    if (length > 0) {
        direction /= length;
        length = std::min(1.0f, length);
        // Small deflections give finer control.
        direction *= length * length;
    }
    direction = math::Rotate(holder.rotation(), direction);
    // Lays the camera's view plane onto the ground: stick up walks away from the camera.
    direction = math::Rotate(math::FromToRotation(-holder.forward(), member.up()), direction);
    if (motor) motor->inputMoveDirection = direction;
    if (autoRotate && glm::dot(direction, direction) > kMinMoveSquared) {
        Vec3 forward = ConstantSlerp(member.forward(), direction, maxRotationSpeed * Time::delta);
        forward = ProjectOntoPlane(forward, member.up());
        member.SetRotation(math::LookRotation(forward, member.up()));
    }
}

Vec3 MotorMotionInput::ProjectOntoPlane(Vec3 v, Vec3 normal) {
    float lengthSquared = glm::dot(normal, normal);
    if (lengthSquared == 0) return v;
    return v - normal * (glm::dot(v, normal) / lengthSquared);
}

Vec3 MotorMotionInput::ConstantSlerp(Vec3 from, Vec3 to, float angle) {
    float between = math::Angle(from, to);
    float fraction = between > 0 ? std::min(1.0f, angle / between) : 1.0f;
    return math::SlerpVectors(from, to, fraction);
}

void MotorMotionInput::CameraMovement() {
    if (!currentPlayer || !cameraHolder.get()) return;
    cameraVector.y = ClampAngle(cameraVector.y, kMinPitch, kMaxPitch);
    Quat rotation = math::Euler(cameraVector.y * static_cast<float>(inverse), cameraVector.x, 0);
    Object& member = *currentPlayer;
    orbitCenter = member.position() + math::Rotate(member.rotation(), Vec3(0, cameraPosition.y, 0));
    Object& holder = *cameraHolder.get();
    holder.SetPositionAndRotation(orbitCenter + math::Rotate(rotation, Vec3(cameraPosition.x, 0, -cameraDistance)),
                                  rotation);
}

void MotorMotionInput::WallDistance() {
    Object& holder = *cameraHolder.get();
    auto mask = static_cast<uint32_t>(levelLayer);
    bool wallBehind =
        Physics::SphereCast(orbitCenter, kWallProbeRadius, -holder.forward(), hit, kWallProbeLength, mask);
    bool wallBeside = root && Physics::Raycast(orbitCenter, root->right(), sideHit, kSideProbeLength, mask);
    float target = floatingDist;
    farDist = kFarViewDistance;
    if (wallBehind) {
        farDist = std::clamp(hit.distance, nearDist, kFarViewDistance);
        target = std::clamp(glm::distance(orbitCenter, hit.point) - wallDist, nearDist, floatingDist);
    }
    if (springZoom) target = Lerp01(cameraDistance, target, Time::delta * springZoomSpeed);
    cameraDistance = target;
    // A wall right beside the member pulls the aiming camera toward the centre line.
    cameraZoomDisplaceX = wallBeside ? Lerp01(defaultCameraOffset, 0, 1 - sideHit.distance) : defaultCameraOffset;
}

namespace {
float ZoomFraction(float startTime, float camSpeed) {
    float elapsed = static_cast<float>(Time::realTime) - startTime;
    return camSpeed > 0 ? elapsed / camSpeed : 1.0f;
}
}  // namespace

void MotorMotionInput::ZoomTowardAim() {
    float k = ZoomFraction(startTime, camSpeed);
    floatingDist = Lerp01(floatingDist, aimDist, k);
    cameraPosition.x = Lerp01(cameraPosition.x, cameraZoomDisplaceX, k);
}

void MotorMotionInput::GetNear() {
    if (!zoomed) {
        startTime = static_cast<float>(Time::realTime);
        zoomed = true;
        autoRotate = false;
    }
    ZoomTowardAim();
}

void MotorMotionInput::GetNearNoZoom() {
    autoRotate = false;
    ZoomTowardAim();
}

void MotorMotionInput::GetFar() {
    if (zoomed) {
        startTime = static_cast<float>(Time::realTime);
        zoomed = false;
        autoRotate = true;
    }
    float k = ZoomFraction(startTime, camSpeed);
    floatingDist = Lerp01(aimDist, farDist, k);
    cameraPosition.x = Lerp01(cameraPosition.x, kFarViewOffset, k);
}

void MotorMotionInput::SetCameraRotation(Quat rot) {
    angles = math::EulerAngles(rot);
    cameraVector.x = angles.y;
    cameraVector.y = angles.x;
    CameraMovement();
}

void MotorMotionInput::ShakeCamera(float amp, float time, float retAmp, float shakePt) {
    // A kick still running first moves on to this moment, so a quick second
    // shot starts from where the first had taken the view, at its speed then.
    if (needCameraShaking) AdvanceKick(cameraShakeTimer.Seconds());
    needCameraShaking = true;
    cameraShakeTimer.Reset();
    shakePart = shakePt;
    upperAmplitude = amp;
    returnAmplitude = amp * retAmp;
    shakeTime = time;
    upperShakeTime = shakePt * time;
    shakeElapsed = 0;
}

void MotorMotionInput::ShakingCamera() {
    float t = cameraShakeTimer.Seconds();
    AdvanceKick(t);
    if (t >= shakeTime) needCameraShaking = false;
}

namespace {

// Distance covered after t seconds by a speed that starts at `peak` and falls
// linearly to zero over `span` seconds.
float RampDistance(float peak, float span, float t) {
    if (span <= 0) return 0;
    t = std::clamp(t, 0.0f, span);
    return peak * (t - t * t / (2 * span));
}

float RampSpeed(float peak, float span, float t) {
    if (span <= 0 || t < 0 || t >= span) return 0;
    return peak * (1 - t / span);
}

}  // namespace

float MotorMotionInput::KickRisePeak() const { return shakePart > 0 ? upperAmplitude / shakePart : 0; }

float MotorMotionInput::KickReturnPeak() const { return shakePart < 1 ? returnAmplitude / (1 - shakePart) : 0; }

void MotorMotionInput::AdvanceKick(float t) {
    // The speed falls linearly to zero while rising and again while returning.
    // Each step moves the pitch by the distance that curve covers since the
    // last step, not by a speed times the frame time: a rise shorter than one
    // frame (0.018 s for the submachine gun) still happens whole, and the view
    // comes back by the same amount at any frame rate.
    t = std::clamp(t, shakeElapsed, std::max(shakeTime, shakeElapsed));
    float returnSpan = shakeTime - upperShakeTime;
    float rise =
        RampDistance(KickRisePeak(), upperShakeTime, t) - RampDistance(KickRisePeak(), upperShakeTime, shakeElapsed);
    float back = RampDistance(KickReturnPeak(), returnSpan, t - upperShakeTime) -
                 RampDistance(KickReturnPeak(), returnSpan, shakeElapsed - upperShakeTime);
    cameraVector.y += back - rise;
    shakeElapsed = t;
    amplitude = t < upperShakeTime ? RampSpeed(KickRisePeak(), upperShakeTime, t)
                                   : RampSpeed(KickReturnPeak(), returnSpan, t - upperShakeTime);
}

void MotorMotionInput::RecoilToCamera(float force) { cameraVector.y -= force; }

float MotorMotionInput::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace game
