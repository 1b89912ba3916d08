// The shipped gunman templates, one per tier, built in a real room.
#include "engine/animation/Animation.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;

namespace {

// Spawns the gunman of each tier and checks that its identity, body parts, weapon and animation
// states were wired up by the time it idles. The parameter is the tier's name, which selects the
// template and also builds the expected enum, template, model and material names, so a tier that
// borrowed another's assets would fail.
class Templates : public GunmanTest, public testing::WithParamInterface<const char*> {};

TEST_P(Templates, EveryTierIsAnArmedLivingGunmanOnItsLayers) {
    LoadRoom();
    Ubot* bot = Spawn({0, 0, 0}, GetParam());
    ASSERT_NE(bot, nullptr);
    Object& root = bot->object();
    EXPECT_EQ(EnumName(bot->generationType), GetParam());
    EXPECT_EQ(bot->TemplateName(), std::string(GetParam()) + "/RifleGuy");
    EXPECT_EQ(root.tag, "Gangster");
    EXPECT_EQ(root.layer, Layers::kEnemyRoot);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    // Each tier wears its own body and paint, not the lowest tier's.
    auto* body = root.Find("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body->sharedMesh(), nullptr);
    EXPECT_EQ(body->model, std::string("Models/Enemies/Gunman_") + GetParam());
    ASSERT_EQ(body->materials.size(), 1u);
    // For "Level2" this is "Models/Enemies/Gunman_Level2/GunmanLevel2".
    EXPECT_EQ(body->materials[0]->name, body->model + "/Gunman" + GetParam());

    auto parts = root.GetComponentsInChildren<DamageReciever>();
    EXPECT_EQ(parts.size(), 11u);
    int cuttable = 0;
    for (DamageReciever* part : parts) {
        EXPECT_EQ(part->object().layer, Layers::kEnemy) << part->object().name;
        // An assert, because the next line goes through the pointer.
        ASSERT_NE(part->thisRigidbody.Get(), nullptr) << part->object().name;
        EXPECT_TRUE(part->thisRigidbody->isKinematic);
        EXPECT_EQ(part->mainDamageRec.Get(), bot->mainDamageRec.Get());
        // The comparison adds 0 or 1, so this counts the parts that can come off: 5 of the 11.
        cuttable += part->toDetach != DetachPart::none;
    }
    EXPECT_EQ(cuttable, 5);

    ASSERT_NE(bot->weapon.Get(), nullptr);
    EXPECT_EQ(bot->weapon->name, "Rifle");
    UbotWeapon& gun = *bot->weaponScript;
    EXPECT_EQ(gun.bulletsLeft, gun.magazineSize);  // the table fills the magazine
    EXPECT_GT(gun.loudRadius, 0);
    // The interval between shots comes from the length of the shooting clip, so changing that clip
    // changes the rate of fire.
    EXPECT_FLOAT_EQ(gun.customFireRate, bot->aniManager->StateLength("Shoot"));
    EXPECT_NE(gun.muzzleRenderer.Get(), nullptr);
    EXPECT_NE(gun.flash.Get(), nullptr);
    EXPECT_TRUE(bot->gotCloseAttack);
    EXPECT_FLOAT_EQ(bot->completeTurnTime, bot->aniManager->StateLength("TurnARight"));
    // The threshold is a fifth of the default health: 20 for a gunman with 100.
    EXPECT_FLOAT_EQ(bot->criticalHitTsreshold, bot->mainDamageRec->defaultHealth / 5);
    for (const char* state :
         {"Stay", "Walk", "Run", "Aim", "Shoot", "Reload", "GetHit0", "GetHit1", "GetCrit", "Turn", "Strafe",
          "CloseHit", "TiltLeft", "TiltRight", "HearSound", "TurnARight", "TurnALeft", "RunToStop"})
        EXPECT_TRUE(bot->aniManager->HasState(state)) << state;
}

// Each name runs as a test of its own; a new tier is covered only once it is added here.
INSTANTIATE_TEST_SUITE_P(Tiers, Templates, testing::Values("Level0", "Level1", "Level2", "Level3"));

}  // namespace
