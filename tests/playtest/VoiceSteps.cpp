// Whether a member spoke: one of its crew voice lines plays through its own
// sound source within the time given (footsteps and knife sounds share the
// source, so only the clips of its voice sets count).
//
//     voice /Member2 within 3
#include "characters/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <algorithm>

namespace playtest {
namespace {

bool IsVoiceLine(const game::SoundManager& sounds, const eng::AudioClipPtr& clip) {
    for (const auto* set : {&sounds.followSounds, &sounds.reloadSounds, &sounds.healSounds, &sounds.actionSounds,
                            &sounds.lockedSounds, &sounds.playerHurtSounds, &sounds.playerDeathSounds})
        if (std::find(set->begin(), set->end(), clip) != set->end()) return true;
    return false;
}

bool Speaking(game::SoundManager& sounds) {
    eng::AudioSource* source = sounds.audioSrc.Get();
    if (!source) return false;
    for (const auto& voice : source->playback().oneShots)
        if (voice.clip && IsVoiceLine(sounds, voice.clip)) return true;
    return false;
}

void Voice(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    float seconds = 0;
    if (w.size() != 4 || w[2] != "within" || !eng::text::ParseFloat(w[3], seconds))
        return context.Fail(line, "voice PATH within SECONDS");
    eng::Object* member = FindObject(w[1]);
    auto* sounds = member ? member->GetComponent<game::SoundManager>() : nullptr;
    if (!sounds) return context.Fail(line, "no member with a sound manager at '" + w[1] + "'");
    double until = eng::Time::time + seconds;
    while (!Speaking(*sounds)) {
        if (eng::Time::time > until) return context.Fail(line, w[1] + " said nothing in " + w[3] + " s");
        context.driver.Frames(1);
    }
}

}  // namespace

KV_ROUTE_STEP(Voice, "voice", Voice);

}  // namespace playtest
