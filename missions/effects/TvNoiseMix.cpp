/*
 * Fades one float of a material over time with a small state machine. MakeAction chooses the fade,
 * OnFrame runs whatever step currentAction holds, and a fade that reaches its end puts Wait back.
 * noiseMix carries the value between frames, and Write copies it to the material.
 */
#include "missions/effects/TvNoiseMix.h"

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace game {

COMPONENT(TvNoiseMix, ProtoMissionTrigger) {
    FIELD(materialToChange);
    FIELD(mixVariableName);
    FIELD(mixMethod);
    FIELD(mixSpeed);
    FIELD(mixLimit);
    FIELD(activateMissionTrigger);
    FIELD(noiseMix);
}

// Starting in Wait means OnFrame can call currentAction without a test.
TvNoiseMix::TvNoiseMix() : currentAction(ACTION(Wait)) {}

void TvNoiseMix::Write(float value) {
    if (materialToChange) materialToChange->SetFloat(mixVariableName, value);
}

void TvNoiseMix::OnStart() {
    if (!materialToChange) Log::Warning("{}: TvNoiseMix has no materialToChange", object().Path());
    // The material is shared, so it may still hold an earlier value. Only the material is set to 0
    // here; noiseMix keeps its own.
    Write(0);
}

void TvNoiseMix::OnFrame() { currentAction(); }

void TvNoiseMix::OnTriggerEnter(Collider* /*other*/) { MakeAction(); }

void TvNoiseMix::MakeAction() {
    if (mixMethod == mixType::mixOut) {
        // A fade out starts from the limit whatever the value was, while a fade in goes on from
        // the present noiseMix. With the defaults, 0.5 at 0.2 per second, a full fade takes 2.5
        // seconds.
        noiseMix = mixLimit;
        currentAction = ACTION(MixOut);
    } else {
        currentAction = ACTION(MixIn);
    }
    // Stops further contacts from restarting the fade; a chain can still call MakeAction again.
    if (auto* own = GetComponent<Collider>()) own->SetEnabled(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void TvNoiseMix::MixIn() {
    noiseMix += mixSpeed * Time::delta;
    // Clamped before the write, so an overshoot on a long frame does not reach the screen.
    if (noiseMix > mixLimit) {
        noiseMix = mixLimit;
        currentAction = ACTION(Wait);
    }
    Write(noiseMix);
}

void TvNoiseMix::MixOut() {
    noiseMix -= mixSpeed * Time::delta;
    if (noiseMix < 0) {
        noiseMix = 0;
        currentAction = ACTION(Wait);
    }
    Write(noiseMix);
}

}  // namespace game
