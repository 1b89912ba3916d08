/*
 * Drives an endless pitch sway on the object's local rotation. OnStart stores the rest pose and
 * starts the first sway; after that OnFrame measures the player's movement and runs currentAction,
 * which cycles from Shake through Shaking and ShakingBack to Shake again. The measurement comes
 * before the step, so a new sway uses this frame's distance.
 */
#include "characters/camera/CameraShaker.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(CameraShaker, Component) {
    FIELD(shakeMultiplier);
    FIELD(shakeTime);
}

namespace {
constexpr float kSwayDegreesPerMetre = 0.1f;  // largest pitch per metre moved in a frame
}

void CameraShaker::OnStart() {
    defaultRotation = object().localRotation();
    lastShakeTimer.Reset();
    player = LevelControl::player.get();
    if (player) lastPos = player->position();
    Shake();
}

void CameraShaker::OnFrame() {
    if (player) {
        velocity = glm::distance(player->position(), lastPos);
        lastPos = player->position();
    }
    if (Input::GetKeyDown("l")) Shake();
    // Copied before the call because the step may assign currentAction while it runs.
    Action step = currentAction;
    step();
}

void CameraShaker::Wait() {}

void CameraShaker::Shake() {
    // With shakeMultiplier 1 and 0.2 m moved in the frame, the pitch offset lies within 0.02
    // degrees either way; a still player gives none.
    float r = Random::Range(-kSwayDegreesPerMetre, kSwayDegreesPerMetre);
    Vec3 rest = math::EulerAngles(defaultRotation);
    rest.x += r * shakeMultiplier * velocity;
    qRot = math::Euler(rest);
    lastShakeTimer.Reset();
    currentAction = ACTION(Shaking);
}

void CameraShaker::Shaking() {
    float elapsed = lastShakeTimer.Seconds();
    // A shakeTime of 0 leaves here, before the division below.
    if (elapsed >= shakeTime) {
        lastShakeTimer.Reset();
        currentAction = ACTION(ShakingBack);
        return;
    }
    object().SetLocalRotation(math::Lerp(defaultRotation, qRot, elapsed / shakeTime));
}

void CameraShaker::ShakingBack() {
    float elapsed = lastShakeTimer.Seconds();
    if (elapsed >= shakeTime) return Shake();
    object().SetLocalRotation(math::Lerp(qRot, defaultRotation, elapsed / shakeTime));
}

}  // namespace game
