// The scene's music as a player hears it: the music source's volume, and its
// ceiling, the player's music setting that the music player holds.
//
//     music volume == 0.15
//     music ceiling == 0.3
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "level/music/MusicPlayer.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <fmt/format.h>

namespace playtest {
namespace {

void Music(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() != 4 || (w[1] != "volume" && w[1] != "ceiling"))
        return context.Fail(line, "music volume|ceiling OP VALUE");
    float actual = 0;
    if (w[1] == "volume") {
        eng::AudioSource* source = game::MusicPlayer::aud.get().Get();
        if (!source) return context.Fail(line, "the scene plays no music");
        actual = source->volume;
    } else {
        auto* player = eng::World::Get().FindObjectOfType<game::MusicPlayer>();
        if (!player) return context.Fail(line, "the scene has no music player");
        actual = player->maximumVolume;
    }
    bool known = false;
    const std::string text = fmt::format("{:.4f}", actual);
    if (!Compare(text, w[2], w[3], known))
        context.Fail(line, "the music " + w[1] + " is " + text + ", expected " + w[2] + " " + w[3]);
}

}  // namespace

KV_ROUTE_STEP(Music, "music", Music);

}  // namespace playtest
