#pragma once
// The baked room with the melee family's shipped templates in it: a team of
// stand-in members that count their hits, and helpers to place a bot, run
// time and shoot one of its parts.
#include "characters/member/PlayerDamageReciever.h"
#include "enemies/melee/SimpleBot.h"
#include "tests/enemies/GunmanFixture.h"

#include <string>
#include <vector>

namespace enemies_test {

class MeleeTest : public GunmanTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
        shooter = Thing("Shooter", {4, 0, 4}, "Player");
    }
    /// Makes the stand-ins the living team, as the level's team spawn does.
    void Team(const std::vector<Target*>& members) {
        std::vector<eng::Ref<eng::Object>> team;
        std::vector<eng::Ref<game::PlayerDamageReciever>> vitals;
        for (Target* m : members) {
            team.emplace_back(&m->object());
            vitals.emplace_back(Thing("Vitals", {})->AddComponent<game::PlayerDamageReciever>());
        }
        game::LevelControl::staticTeam = team;
        game::LevelControl::teamDamage = vitals;
        if (!members.empty()) game::LevelControl::player = &members.front()->object();
    }
    /// A bot of that template at the place, facing the yaw, after its first frame.
    template <class Bot = game::SimpleBot>
    Bot* Place(const std::string& path, eng::Vec3 at, float yaw = 0) {
        eng::Prefab made = eng::Prefab::Load(path);
        if (!made) return nullptr;
        eng::Object* bot = world().Instantiate(*made, at, eng::math::Euler(0, yaw, 0));
        world().Frame(kStep);
        return bot->GetComponent<Bot>();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep) + 1); }
    bool RunUntil(game::SimpleBot& bot, const std::string& action, float maxSeconds) {
        for (float t = 0; t < maxSeconds && bot.currentAction.Name() != action; t += kStep) Frames(1);
        return bot.currentAction.Name() == action;
    }
    void Shoot(game::SimpleBot& bot, float damage, const std::string& bone = "Spine2") {
        for (auto* part : bot.object().GetComponentsInChildren<game::DamageReciever>(true))
            if (part->object().name == bone)
                return part->GetDamage(game::DamageParams(shooter, part->object().position(), 20, damage));
        ADD_FAILURE() << "no part " << bone;
    }
    bool Dead(game::SimpleBot& bot) { return bot.mainDamageRec->dead; }

    eng::Object* shooter = nullptr;
};

}  // namespace enemies_test
