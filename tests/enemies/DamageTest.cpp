// Hits on the body parts of a real gunman: the factors, grenades, immunity
// to the player and relay parts, the limb cut and its material, the hit
// reaction by temper, the kill with its pay, the ragdoll, the pool, the
// level's leave to take it away, and the revival.
#include "characters/weapons/Grenade.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;

namespace {

class Damage : public GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
        bot = Spawn({0, 0, 0});
        ASSERT_NE(bot, nullptr);
        health = &bot->mainDamageRec->health;
        shooter = Thing("Shooter", {0, 1.5f, -4}, "Player");
    }
    Ubot* bot = nullptr;
    float* health = nullptr;
    Object* shooter = nullptr;
};

TEST_F(Damage, PartsForwardTheirShareAndCountTheRawDamageTowardTheCut) {
    struct Case {
        const char* bone;
        float damage;
        float lost;  // by the part's factor in the template
    };
    for (Case c : {Case{"head", 10, 30}, Case{"chest", 10, 12}, Case{"forearm_L", 10, 5}, Case{"hips", 10, 10}}) {
        float before = *health;
        Hit(*bot, c.bone, c.damage, shooter);
        EXPECT_FLOAT_EQ(before - *health, c.lost) << c.bone;
        EXPECT_FLOAT_EQ(bot->mainDamageRec->lastDamage, c.lost) << c.bone;
        Frames(1);
    }
    // A forearm (factor 0.5) hit for 42 forwards 21 but counts 42: over 40, the hand goes.
    EXPECT_FALSE(bot->mainDamageRec->dead);
    Hit(*bot, "forearm_R", 42, shooter);
    Frames(1);
    EXPECT_TRUE(bot->mainDamageRec->dead);
}

TEST_F(Damage, ALimbGoesOnlyPastFortyWithinOneFrame) {
    Hit(*bot, "shin_L", 40, shooter);  // exactly 40: kept
    Frames(1);
    Hit(*bot, "shin_L", 25, shooter);  // 25 then 25 a frame later: kept
    Frames(1);
    Hit(*bot, "shin_L", 25, shooter);
    Frames(1);
    EXPECT_FALSE(bot->mainDamageRec->dead);
    Hit(*bot, "shin_L", 25, shooter);  // two of 25 in one frame: cut, and the cut kills
    Hit(*bot, "shin_L", 25, shooter);
    Frames(1);
    EXPECT_TRUE(bot->mainDamageRec->dead);
    ASSERT_EQ(level->exp.size(), 1u);
    EXPECT_EQ(level->exp[0], bot->mainDamageRec->globalExpCost);
    ASSERT_EQ(level->loot.size(), 1u);
}

TEST_F(Damage, FireOfTheEnemysOwnSideIsIgnoredWholeLimbLossIncluded) {
    Object* other = Thing("Other gunman", {0, 1.5f, 3}, "Gangster");
    Hit(*bot, "head", 500, other);  // would cut the head and kill through its factor
    Hit(*bot, "head", 500, other);
    Frames(1);
    EXPECT_FALSE(bot->mainDamageRec->dead);
    EXPECT_FLOAT_EQ(*health, bot->mainDamageRec->defaultHealth);
    EXPECT_TRUE(level->exp.empty());
    EXPECT_EQ(bot->currentAction.Name(), "Idling");  // no hit reaction either
}

TEST_F(Damage, GrenadesHurtByTheirFactorWhicheverWayTheyArrive) {
    MainDamageReciever& main = *bot->mainDamageRec;
    main.grenadeDamage = 3;
    Object* thrown = Thing("On the grenade layer", {0, 1, -3});
    thrown->layer = Layers::kGrenade;
    Object* held = Thing("Carrying a grenade", {0, 1, -3});
    held->AddComponent<Grenade>();
    struct Case {
        Object* from;
        bool ignoreGrenades;
        float lost;
    };
    for (Case c : {Case{thrown, false, 15}, Case{held, false, 15}, Case{shooter, false, 5}, Case{thrown, true, 5},
                   Case{held, true, 5}}) {
        main.ignoreGrenades = c.ignoreGrenades;
        float before = *health;
        main.GetDamage(DamageParams(c.from, {}, 0, 5));
        EXPECT_FLOAT_EQ(before - *health, c.lost) << c.from->name << " ignoring grenades " << c.ignoreGrenades;
    }
    main.ignoreGrenades = false;
    float before = *health;
    Hit(*bot, "hips", 5, thrown);  // through a part of factor 1: the record's shooter is still the grenade
    EXPECT_FLOAT_EQ(before - *health, 15);
}

TEST_F(Damage, AnEnemyImmuneToThePlayerShrugsOffItsShotsWholeAndARelayPassesHitsOnUnscaled) {
    Object* camera = Thing("Camera holder", {0, 1.5f, -4}, "MainCamera");
    bot->mainDamageRec->ignorePlayerDamage = true;
    bot->mainDamageRec->SetPhysicsOff();  // the set-up hands the flag to the parts
    EXPECT_TRUE(Part(*bot, "shin_L").ignorePlayerDamage);
    Hit(*bot, "shin_L", 80, camera);
    Frames(1);
    EXPECT_FALSE(bot->mainDamageRec->dead);  // no damage and no cut
    EXPECT_FLOAT_EQ(*health, bot->mainDamageRec->defaultHealth);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    Hit(*bot, "hips", 5, shooter);  // a bot's shot still counts
    EXPECT_FLOAT_EQ(*health, bot->mainDamageRec->defaultHealth - 5);
    bot->mainDamageRec->GetDamage(DamageParams(camera, {}, 0, 5));  // the root itself does not ask
    EXPECT_FLOAT_EQ(*health, bot->mainDamageRec->defaultHealth - 10);

    auto* receiver = MakeTarget({3, 0, 3});
    auto* relay = Thing("Shield plate", {3, 1, 2})->AddComponent<DamageReciever>();
    relay->sendMessageMode = true;
    relay->mainReciever = &receiver->object();
    relay->damageMultiplyer = 3;
    Frames(1);
    relay->GetDamage(DamageParams(camera, {}, 0, 7));
    relay->GetDamage(DamageParams(shooter, {}, 0, 7));
    EXPECT_EQ(receiver->hits, 2);
    EXPECT_FLOAT_EQ(receiver->taken, 14);
    relay->ignorePlayerDamage = true;
    relay->GetDamage(DamageParams(camera, {}, 0, 7));
    EXPECT_EQ(receiver->hits, 2);
}

TEST_F(Damage, DeathIsARagdollThatJoinsThePoolTwoSecondsLaterAndRevives) {
    Object& root = bot->object();
    int waiting = LevelControl::enemiesWaitingForRespawn;
    Hit(*bot, "chest", 200, shooter);
    EXPECT_TRUE(bot->mainDamageRec->dead);
    EXPECT_EQ(bot->currentAction.Name(), "Wait");
    EXPECT_EQ(root.layer, Layers::kDeadEnemy);
    EXPECT_FALSE(bot->weapon->activeSelf());
    EXPECT_FALSE(bot->navAgent->enabled());
    for (auto* body : root.GetComponentsInChildren<Rigidbody>()) {
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(body->collider()->isTrigger);
        EXPECT_EQ(body->object().layer, Layers::kDeadEnemy);
    }
    Vec3 chestBefore = root.Find("metarig/hips/spine/chest")->position();
    Frames(50);  // one second: the body falls
    EXPECT_LT(root.Find("metarig/hips/spine/chest")->position().y, chestBefore.y - 0.3f);

    // A second kill pays nothing and a hit on the body only sinks the health.
    Hit(*bot, "chest", 50, shooter);
    EXPECT_EQ(level->exp.size(), 1u);
    EXPECT_FALSE(bot->readyToRespawn);
    Frames(55);  // past two seconds since the death
    EXPECT_TRUE(bot->readyToRespawn);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), waiting + 1);

    root.SetPosition({-2, 0, 2});
    bot->navAgent->SetEnabled(false);
    root.SendMessage("MainRevive", {}, true);
    Frames(1);
    EXPECT_FALSE(bot->mainDamageRec->dead);
    EXPECT_FALSE(bot->readyToRespawn);
    EXPECT_FLOAT_EQ(*health, bot->mainDamageRec->defaultHealth);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    EXPECT_EQ(bot->weaponScript->bulletsLeft, bot->weaponScript->magazineSize);
    EXPECT_TRUE(bot->weapon->activeSelf());
    EXPECT_TRUE(bot->navAgent->enabled());
    EXPECT_EQ(root.layer, Layers::kEnemyRoot);
    for (auto* body : root.GetComponentsInChildren<Rigidbody>()) {
        EXPECT_TRUE(body->isKinematic);
        EXPECT_EQ(body->object().layer, Layers::kEnemy);
    }
}

TEST_F(Damage, EachDeathDressesTheBodyInAFreshCopyOnWhichCutsHideTheirLimbs) {
    MainDamageReciever& main = *bot->mainDamageRec;
    main.aliveMaterial = main.myRenderer->sharedMaterial();
    main.deadMaterial = Material::Create("Unlit");
    for (const char* limb : {"_LLegCut", "_HeadCut"}) main.deadMaterial->SetFloat(limb, 1);
    Hit(*bot, "shin_L", 41, shooter);  // forwards 20.5: the cut is what kills
    Frames(1);
    ASSERT_TRUE(main.dead);
    std::shared_ptr<Material> firstLife = main.newMat;
    ASSERT_NE(firstLife, nullptr);
    EXPECT_NE(firstLife, main.deadMaterial);
    EXPECT_EQ(main.myRenderer->sharedMaterial(), firstLife);
    EXPECT_EQ(firstLife->GetFloat("_LLegCut"), 0);
    EXPECT_EQ(firstLife->GetFloat("_HeadCut"), 1);

    Hit(*bot, "head", 61, shooter);  // a cut on the body keeps its copy and pays nothing
    Frames(1);
    EXPECT_EQ(main.newMat, firstLife);
    EXPECT_EQ(firstLife->GetFloat("_HeadCut"), 0);
    EXPECT_EQ(level->exp.size(), 1u);

    bot->object().SendMessage("MainRevive", {}, true);
    EXPECT_EQ(main.myRenderer->sharedMaterial(), main.aliveMaterial);
    Hit(*bot, "chest", 200, shooter);
    ASSERT_TRUE(main.dead);
    EXPECT_NE(main.newMat, firstLife);
    EXPECT_EQ(main.newMat->GetFloat("_LLegCut"), 1);  // the last life's cut does not show
    EXPECT_EQ(main.deadMaterial->GetFloat("_LLegCut"), 1);
}

TEST_F(Damage, RevivalMendsWhatAStabOrAHitReactionLeftOff) {
    // Killed while a front stab has its root collider off.
    Object* member = Thing("Knifer", {0, 0, -1}, "Player");
    bot->ReturnFrontstabAnimation(5);
    bot->object().SendMessage("FrontStab", Value(member));
    EXPECT_FALSE(bot->thisCollider->enabled());
    Hit(*bot, "chest", 200, shooter);
    EXPECT_TRUE(bot->mainDamageRec->dead);
    bot->object().SendMessage("MainRevive", {}, true);
    EXPECT_TRUE(bot->thisCollider->enabled());

    // Killed during a hit reaction, which leaves it deaf until the reaction ends.
    Hit(*bot, "chest", 10, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    EXPECT_TRUE(bot->mute);
    Hit(*bot, "chest", 200, shooter);
    bot->object().SendMessage("MainRevive", {}, true);
    EXPECT_FALSE(bot->mute);
}

TEST_F(Damage, AnOrdinaryGunmanStopsForTheHitIgnoresMoreAndThenTurnsOnTheShooter) {
    Hit(*bot, "hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    EXPECT_TRUE(bot->mute);
    EXPECT_EQ(bot->targetObject.Get(), shooter);
    float stun = bot->getHitTime;
    ASSERT_GT(stun, 0.2f);
    Frames(5);
    float into = bot->lastMoveTimer.Seconds();
    Hit(*bot, "hips", 5, shooter);  // inside the reaction: ignored, the stun runs on
    EXPECT_GE(bot->lastMoveTimer.Seconds(), into);
    EXPECT_TRUE(RunUntilAction(*bot, "TurningToTarget", int(stun / 0.02f) + 5));
    EXPECT_FALSE(bot->mute);
    EXPECT_EQ(bot->targetObject.Get(), shooter);
}

TEST_F(Damage, ABoldGunmanOnlyTurnsWhenAtPeaceAndOtherwiseCarriesOn) {
    bot->reaction = Reactions::Badass;
    ASSERT_EQ(bot->currentAction.Name(), "Idling");
    Hit(*bot, "hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "TurningToTarget");
    EXPECT_EQ(bot->targetObject.Get(), shooter);
    EXPECT_TRUE(bot->mute);  // and stays so: it never ends a hit reaction

    bot->ReloadWeapon();
    Hit(*bot, "hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "Reloading");
    Frames(int(bot->getHitTime / 0.02f) + 5);
    EXPECT_TRUE(bot->mute);
}

TEST_F(Damage, TheLevelMayTakeAGunmanUnseenOrDeadButNeverUnderTheCamerasNose) {
    bot->object().SendMessage("makeEnemyWait", {}, true);   // it idles where it stands
    Object* eye = Thing("PlayerCamera", {0, 1.5f, -4.5f});  // 4.74 m off, looking away
    eye->SetRotation(math::Euler(0, 180, 0));
    LevelControl::playerCamera = eye->AddComponent<Camera>();
    Frames(190);
    EXPECT_FALSE(bot->CheckForAvailableToRespawn());  // not 4 s old yet
    Frames(10);
    EXPECT_TRUE(bot->CheckForAvailableToRespawn());
    eye->SetRotation(Quat(1, 0, 0, 0));
    EXPECT_FALSE(bot->CheckForAvailableToRespawn());  // in sight
    eye->SetRotation(math::Euler(0, 180, 0));
    eye->SetPosition({0, 1.5f, -4.2f});  // 4.46 m: too near, even looking away
    EXPECT_FALSE(bot->CheckForAvailableToRespawn());

    Hit(*bot, "chest", 200, shooter);
    ASSERT_TRUE(bot->mainDamageRec->dead);
    EXPECT_FALSE(bot->CheckForAvailableToRespawn());
    eye->SetPosition({0, 1.5f, -4.5f});
    eye->SetRotation(Quat(1, 0, 0, 0));
    EXPECT_TRUE(bot->CheckForAvailableToRespawn());  // dead, in sight
}

TEST_F(Damage, AnEnemyWithoutAGunStillDies) {
    Object* dummy = Thing("Dummy", {3, 0, 3}, "Gangster");
    auto* main = dummy->AddComponent<MainDamageReciever>();
    main->defaultHealth = main->health = 30;
    main->globalExpCost = 5;
    Frames(1);
    expectErrors = true;                                // nobody answers "KillMain" on a body without a brain
    main->GetDamage(DamageParams(shooter, {}, 0, 30));  // exactly to 0: killed
    EXPECT_TRUE(main->dead);
    EXPECT_EQ(level->exp, std::vector<int>{5});
    EXPECT_TRUE(ErrorMentions("KillMain"));
}

}  // namespace
