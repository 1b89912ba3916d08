#pragma once
// The melee room for the nail gunner and the bosses: an interface stand-in
// that keeps what the bosses show on it (the bar, the subtitles), a trigger
// that counts its calls, and short ways to reach a gunner's loads.
#include "enemies/bosses/GunBoss.h"
#include "enemies/bosses/NailMan.h"
#include "enemies/bosses/NailManLoad.h"
#include "engine/resources/Resources.h"
#include "level/gui/InGameGUI.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "tests/enemies/MeleeFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace enemies_test {

/// The in-game interface as far as the bosses reach it: it keeps the bar's
/// state and the lines asked for instead of drawing them.
class BossBarGui : public game::InGameGUI {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void OnFrame() override {}
    void SetBossHealthBar(std::shared_ptr<eng::Sprite> face, const std::string& bName) override {
        shown = true;
        image = std::move(face);
        name = bName;
    }
    void UpdateBossHealth(float value) override { fills.push_back(value); }
    void HideBossHealthBar() override { shown = false; }
    void ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration,
                       const std::string& subtitleSet, std::shared_ptr<eng::Sprite>) override {
        speaker = nameID;
        lines.push_back(subCode);
        sets.push_back(subtitleSet);
        durations.push_back(duration);
    }
    float fill() const { return fills.empty() ? -1 : fills.back(); }

    bool shown = false;
    std::shared_ptr<eng::Sprite> image;
    std::string name;
    std::string speaker;
    std::vector<float> fills;
    std::vector<std::string> lines;
    std::vector<std::string> sets;
    std::vector<float> durations;
};

/// A mission link that only counts how often it runs.
class CountingTrigger : public game::ProtoMissionTrigger {
public:
    void MakeAction() override { ++calls; }
    int calls = 0;
};

class BossTest : public MeleeTest {
protected:
    void SetUp() override {
        MeleeTest::SetUp();
        // The bosses' names are translated as they are made.
        std::filesystem::create_directory_symlink(std::filesystem::absolute("resources/Languages"),
                                                  eng::Resources::Root() / "Languages");
        gui = eng::Find("_global")->AddComponent<BossBarGui>();
        game::LevelControl::gameGui = gui;
        member = MakeTarget({0, 0, 4});
        Team({member});
    }
    /// The relay part in front of a gunner's load.
    game::DamageReciever& Hitbox(game::NailManLoad& load) {
        return *load.object().Find("Hitbox")->GetComponent<game::DamageReciever>();
    }
    void HitLoad(game::NailManLoad& load, float damage) {
        Hitbox(load).GetDamage(game::DamageParams(shooter, load.object().position(), 20, damage));
    }
    /// Hits a boss's chest so that its health drops by that much.
    void HitBy(game::SimpleBot& bot, float health) {
        auto* chest = bot.object().Find("metarig/Hips/Spine/Spine1/Spine2")->GetComponent<game::DamageReciever>();
        Shoot(bot, health / chest->damageMultiplyer);
    }

    BossBarGui* gui = nullptr;
    Target* member = nullptr;
};

}  // namespace enemies_test
