/*
 * Answers a chain call with a particle burst and a sound, both optional, then passes the call on.
 * The object stays active and keeps no record of being used, so every call plays the effect again.
 */
#include "missions/effects/EffectBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(EffectBox, ProtoMissionTrigger) {
    FIELD(particles);
    FIELD(destroyTime);
    FIELD(audioToPlay);
    FIELD(volume);
    FIELD(activateMissionTrigger);
}

// The audio source is looked up once here, and MakeAction relies on the result.
void EffectBox::OnCreate() { audioSrc = GetComponent<AudioSource>(); }

void EffectBox::MakeAction() {
    if (particles) {
        Object* burst = World::Get().Instantiate(*particles, object().position(), Quat(1, 0, 0, 0));
        // Destruction is scheduled at once with destroyTime as the delay, so no later step has to
        // clear the burst.
        World::Get().Destroy(burst, destroyTime);
    }
    if (audioToPlay) {
        if (audioSrc)
            audioSrc->PlayOneShot(audioToPlay, volume);
        else
            Log::Warning("{}: EffectBox has a sound but no audio source", object().Path());
    }
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
