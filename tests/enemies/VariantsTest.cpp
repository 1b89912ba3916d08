// Every gunman variant's shipped templates, and each variant through the
// level's pool: killed (mid-stab, deaf), pooled, brought back at another
// point and fighting a member again.
#include "enemies/brutes/Bulldozer.h"
#include "enemies/brutes/CrushGuy.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/MachinegunMan.h"
#include "enemies/gunmen/ShieldMan.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "level/runtime/EnemySpawner.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;
using enemies_test::Target;

namespace {

// One row for each variant under test. The name is the template's name inside each tier, as in
// Level0/BeatGuy, and also ends the test's own name, so it must stay letters and digits.
struct Kind {
    const char* name;
    firstGen gen;
    bool melee;
    const char* body;  // the model's material, less its tier
};

const Kind kKinds[] = {
    {"BeatGuy", firstGen::BeatGuy, true, "Brawler"},
    {"Bulldozer", firstGen::Bulldozer, true, "Bulldozer"},
    {"CrushGuy", firstGen::CrushGuy, true, "Crusher"},
    {"MachinegunMan", firstGen::MachinegunMan, false, "MachineGunner"},
    {"ShieldMan", firstGen::ShieldMan, false, "ShieldBearer"},
};

// The bounds are strict: an event at time 0 or exactly at the clip's end does not count as a blow,
// and a null clip has none.
bool HasBlowEvent(const ClipPtr& clip) {
    if (!clip) return false;
    for (const ClipEvent& e : clip->events)
        if (e.function == "HurtTarget" && e.time > 0 && e.time < clip->length) return true;
    return false;
}

class Variants : public GunmanTest, public testing::WithParamInterface<Kind> {};

// Spawns the variant once in each tier and checks the spawned object itself, so a wrong reference
// or clip in a template fails here under its tier and kind.
TEST_P(Variants, EveryTierIsALivingVariantOnItsLayersWithItsClips) {
    LoadRoom();
    const Kind& kind = GetParam();
    for (const char* tier : {"Level0", "Level1"}) {
        Ubot* bot = Spawn({0, 0, 0}, tier, 0, kind.name);
        ASSERT_NE(bot, nullptr) << tier << "/" << kind.name;
        Object& root = bot->object();
        EXPECT_EQ(bot->TemplateName(), std::string(tier) + "/" + kind.name);
        EXPECT_EQ(root.tag, "Gangster");
        EXPECT_EQ(root.layer, Layers::kEnemyRoot);
        EXPECT_EQ(bot->currentAction.Name(), "Idling");
        EXPECT_NE(bot->blobShadow.Get(), nullptr);
        EXPECT_NE(bot->head.Get(), nullptr);
        EXPECT_NE(bot->aniManager->lLeg.Get(), nullptr);
        EXPECT_GT(bot->completeTurnTime, 0);
        int parts = 0;
        // Receivers in sendMessageMode are left out of the count. The others must all report to
        // the bot's one main receiver, or a hit on that part would miss the shared health.
        for (DamageReciever* part : root.GetComponentsInChildren<DamageReciever>())
            if (!part->sendMessageMode) {
                ++parts;
                EXPECT_EQ(part->mainDamageRec.Get(), bot->mainDamageRec.Get()) << part->object().name;
            }
        EXPECT_EQ(parts, 11);
        EXPECT_FLOAT_EQ(bot->mainDamageRec->health, bot->mainDamageRec->defaultHealth);
        // Each tier wears its own body and paint, not its base template's.
        auto* body = root.Find("Body")->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(body->sharedMesh(), nullptr);
        ASSERT_EQ(body->materials.size(), 1u);
        // For BeatGuy in Level0 this is the model's path followed by /BrawlerLevel0.
        EXPECT_EQ(body->materials[0]->name, body->model + "/" + kind.body + tier);
        // The casts pick the checks by the class that was really built, and they are separate ifs,
        // so one bot may pass through several of them.
        if (auto* brawler = dynamic_cast<BeatGuy*>(bot)) {
            EXPECT_EQ(bot->weaponScript.Get(), nullptr);
            ASSERT_FALSE(brawler->attackAnimations.empty());
            for (const ClipPtr& clip : brawler->attackAnimations) {
                // An attack clip without a blow event inside it would play and never call
                // HurtTarget from the animation, and one with no state could not be found by its
                // name.
                EXPECT_TRUE(HasBlowEvent(clip)) << clip->name;
                EXPECT_TRUE(bot->aniManager->HasState(clip->name)) << clip->name;
            }
            EXPECT_GE(bot->soundManager->meleeSounds.size(), brawler->attackAnimations.size());
        }
        if (auto* brute = dynamic_cast<Bulldozer*>(bot)) {
            EXPECT_TRUE(bot->aniManager->HasState(brute->getMadAnimation->name));
            // A head taller than a gunman: known by its bulk at a distance.
            EXPECT_GT(bot->head->position().y - root.position().y, 1.9f);
        }
        // The leap has a field of its own, so it needs its own check beside the loop over
        // attackAnimations.
        if (auto* crusher = dynamic_cast<CrushGuy*>(bot)) {
            EXPECT_TRUE(HasBlowEvent(crusher->jumpAttackAnimation));
            EXPECT_EQ(bot->soundManager->meleeSounds.size(), 3u);
        }
        // Only the two gun kinds come here; the magazine may hold 1 to 98 rounds, both ends
        // included.
        if (!kind.melee) {
            ASSERT_NE(bot->weaponScript.Get(), nullptr);
            EXPECT_NE(bot->weaponScript->muzzleRenderer.Get(), nullptr);
            EXPECT_NE(bot->weaponScript->flash.Get(), nullptr);
            EXPECT_GT(bot->weaponScript->customFireRate, 0);
            EXPECT_GE(bot->weaponScript->magazineSize, 1);
            EXPECT_LE(bot->weaponScript->magazineSize, 98);
        }
        // The Shoot clip has to last at least until kSprayUntil, so that this moment falls within
        // it.
        if (kind.gen == firstGen::MachinegunMan) {
            EXPECT_GE(bot->aniManager->StateLength("Shoot"), MachinegunMan::kSprayUntil);
        }
        if (auto* bearer = dynamic_cast<ShieldMan*>(bot)) {
            ASSERT_NE(bearer->shieldRef.Get(), nullptr);
            EXPECT_TRUE(bearer->newShieldPref);
        }
        // Clears the origin before the next tier is spawned on the same spot.
        Destroy(&root);
        Frames(1);
    }
}

// Follows one bot through a whole round: made at the first point, killed, waited out until it is
// ready, placed at the second point and left to attack a target.
TEST_P(Variants, APooledVariantComesBackWholeAndFightsAgain) {
    LoadRoom();
    const Kind& kind = GetParam();
    // This count is static and outlives a test, so it is set to zero before the level is used.
    LevelControl::enemiesWaitingForRespawn = 0;
    // Both points ask for the same tier and kind, so the bot made at the first one suits the
    // second.
    auto point = [&](const char* name, Vec3 at) {
        auto* spawner = Thing(name, at)->AddComponent<EnemySpawner>();
        spawner->generationType = gType::Level0;
        spawner->firstGeneration = kind.gen;
        return spawner;
    };
    EnemySpawner* first = point("First spawn", {-3, 0, -3});
    EnemySpawner* second = point("Second spawn", {0, 0, -3});
    Object* made = level->GenerateEnemyAtRuntime(first);
    ASSERT_NE(made, nullptr);
    Frames(1);
    auto* bot = made->GetComponent<Ubot>();
    // Killed in the middle of a stab: its root collider off, its ears shut.
    bot->thisCollider->SetEnabled(false);
    bot->mute = true;
    made->SendMessage("Kill", {}, true);
    // Waits out the respawn delay with five frames to spare; at 0.02 s a frame, a delay of 1 s
    // would give 50 + 5 = 55 frames.
    Frames(int(MainDamageReciever::kRespawnDelay / 0.02f) + 5);
    ASSERT_TRUE(bot->readyToRespawn);

    // The checks below read the pointer taken before the kill, so they pass only if this placing
    // revives that same bot and undoes the collider and hearing changes made above.
    auto placed = level->ManualPlaceEnemies({second});
    ASSERT_EQ(placed.size(), 1u);
    Frames(5);
    EXPECT_FALSE(bot->mainDamageRec->dead);
    EXPECT_TRUE(bot->thisCollider->enabled());
    EXPECT_FALSE(bot->mute);
    EXPECT_TRUE(bot->navAgent->enabled());
    Target* member = MakeTarget({0, 0, 3});
    // The team list is static too; it is replaced so that the target is its only member.
    LevelControl::staticTeam = std::vector<Ref<Object>>{&member->object()};
    // Stops at the first hit, or gives up after 1500 frames, which is 30 s at 0.02 s each; a
    // failure then names the action the bot was left in.
    for (int i = 0; i < 1500 && member->hits == 0; ++i) Frames(1);
    EXPECT_GT(member->hits, 0) << "still " << bot->currentAction.Name();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Variants, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
