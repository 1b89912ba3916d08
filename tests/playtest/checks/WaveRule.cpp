// Arena waves: the wave controller wraps to `returnToWave` when its files run
// out, so that index must name one of them, and every line of every wave
// file must name an enemy template, or that enemy never comes and the wave
// can't be cleared as designed.
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "level/runtime/EnemySpawner.h"
#include "missions/arena/VantarsWaveController.h"
#include "tests/playtest/checks/Rules.h"

#include <fmt/format.h>
#include <array>

namespace playtest::checks {

namespace {

constexpr std::array<std::string_view, 1> kTemplateExtensions{".yaml"};

void CheckWaveFile(const eng::TextAsset& list, Problems& problems) {
    const std::vector<std::string> lines = eng::text::Split(list.text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string path = game::EnemySpawner::kEnemiesFolder + lines[i];
        if (!eng::Resources::FindFile(path, kTemplateExtensions))
            problems.push_back(fmt::format("{}:{}: no enemy template '{}'", list.path, i + 1, path));
    }
}

}  // namespace

void CheckArenaWaves(const CheckedFile& file, Problems& problems) {
    file.ForEachObject([&](eng::Object& object) {
        for (auto* waves : object.GetComponents<game::VantarsWaveController>()) {
            const int files = static_cast<int>(waves->waveFiles.size());
            if (waves->returnToWave < 0 || waves->returnToWave >= files)
                problems.push_back(
                    file.places.Where(object, "VantarsWaveController", "returnToWave") +
                    fmt::format(": returnToWave {} names none of the {} wave files", waves->returnToWave, files));
            for (const auto& list : waves->waveFiles)
                if (list) CheckWaveFile(*list, problems);
        }
    });
}

}  // namespace playtest::checks
