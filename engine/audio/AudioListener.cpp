/*
 * Registers an enabled listener with AudioSystem; disabling and destruction both report it gone,
 * and the second report finds nothing left to clear.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(AudioListener, Component) {}

AudioListener::~AudioListener() { sound::AudioSystem::Get().ListenerGone(this); }

void AudioListener::OnEnable() { sound::AudioSystem::Get().ListenerEnabled(this); }

void AudioListener::OnDisable() { sound::AudioSystem::Get().ListenerGone(this); }

}  // namespace eng
