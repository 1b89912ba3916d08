/*
 * Slides the blade along one world axis between two marks by interpolating moveProgress, turns
 * back at the end of a leg, and spins the blade whether or not it travels.
 */
#include "missions/hazards/MovingSaw.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace game {

COMPONENT(MovingSaw, Component) {
    FIELD(startPos);
    FIELD(endPos);
    FIELD(saw);
    FIELD(moveDir);
    FIELD(moveSpeed);
    FIELD(moveProgress);
    FIELD(axisZ);
}

namespace {
constexpr int kAxisX = 0;
constexpr int kAxisZ = 2;
}  // namespace

void MovingSaw::OnFrame() {
    if (axisZ)
        MoveSawZ();
    else
        MoveSaw();
}

void MovingSaw::MoveSaw() { Move(kAxisX); }

void MovingSaw::MoveSawZ() { Move(kAxisZ); }

void MovingSaw::Move(int axis) {
    if (!saw) return;
    const float delta = Time::delta;
    if ((moveDir == kForward || moveDir == kBack) && startPos && endPos) {
        Object* from = moveDir == kForward ? startPos.Get() : endPos.Get();
        Object* to = moveDir == kForward ? endPos.Get() : startPos.Get();
        Vec3 at = saw->position();
        // Only the chosen axis is written, so the blade keeps its other two coordinates. With from
        // at 2, to at 10 and moveProgress 0.25 it stands at 4.
        at[axis] = from->position()[axis] + (to->position()[axis] - from->position()[axis]) * moveProgress;
        saw->SetPosition(at);
        moveProgress += delta * moveSpeed;
        // The blade was placed before this advance, so the overshoot is dropped here and does not
        // carry it past the mark.
        if (moveProgress > 1) {
            moveProgress = 0;
            moveDir = moveDir == kForward ? kBack : kForward;
        }
    }
    saw->RotateAround(saw->position(), saw->up(), kSpinSpeed * delta);
}

}  // namespace game
