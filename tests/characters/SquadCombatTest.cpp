// The team AI's weapon steps on the shipped gunmen and guns: shooting,
// grenades, stabs, the self-heal, the weapon choice, and the steps that must
// give a bot its movement and its gun back when something cuts them short.
#include "characters/member/AnimationController.h"
#include "characters/sound/SoundManager.h"
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Time.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;
using squad_test::SquadTest;

namespace {

Object* InHand(WeaponController* weapons) { return weapons->weapons[weapons->currentWeapon].Get(); }

}  // namespace

TEST_F(SquadTest, ABotAimsThenShootsAGunmanInViewWithTheBaseRay) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    Object* gunman = PlaceGunman(Vec3(10, 0, 10), true);
    Frames(2, kFrame);
    auto* record = gunman->GetComponent<MainDamageReciever>();
    float full = record->health;
    Frames(1, kFrame);
    EXPECT_EQ(ai->targetObject.Get(), gunman);
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, SettingAttack));
    EXPECT_TRUE(ai->attackMode);
    EXPECT_EQ(record->health, full) << "no shot during the aim";
    Seconds(3);
    EXPECT_LT(record->health, full);
}

TEST_F(SquadTest, AGrenadeGoesOnlyAtAStrongEnemyAtAMiddleDistanceOnceInAWhile) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    auto* weapons = Of<WeaponController>(1);
    struct Case {
        float health, distance, sinceLast;
        bool throws;
    };
    // Only the direct calls decide here; the throwing case comes last.
    ai->SetEnabled(false);
    for (Case c : {Case{300, 4, 11, false}, Case{300, 15, 11, false}, Case{300, 8, 9, false}, Case{200, 8, 11, false},
                   Case{300, 8, 11, true}}) {
        SCOPED_TRACE(testing::Message() << c.health << " hp at " << c.distance << " m, " << c.sinceLast << " s");
        Object* gunman = PlaceGunman(Vec3(10, 0, c.distance), true);
        Frames(1, kFrame);
        gunman->GetComponent<MainDamageReciever>()->defaultHealth = c.health;
        weapons->grenades = 1;
        ai->lastGrenadeTimer.lastTimerReset = Time::time - c.sinceLast;
        ai->SearchForEnemies();
        EXPECT_EQ(ai->weaponAction == ACTION_OF(ai, ThrowingGrenade), c.throws);
        EXPECT_EQ(ai->weaponAction == ACTION_OF(ai, SettingAttack), !c.throws);
        if (!c.throws) {
            ai->weaponAction = ACTION_OF(ai, Wait);
            world().Destroy(gunman);
        }
    }
    ai->SetEnabled(true);
    EXPECT_FALSE(InHand(weapons)->activeSelf()) << "the grenade in hand";
    Seconds(3);
    EXPECT_EQ(weapons->grenades, 0);
    EXPECT_TRUE(InHand(weapons)->activeSelf());
    EXPECT_FALSE(Of<PlayerStateMachine>(1)->lockedState);
    EXPECT_NE(ai->movementAction, ACTION_OF(ai, Wait));
}

TEST_F(SquadTest, ABotStabsOnlyWhatItsKnifeLevelBeats) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    Object* gunman = PlaceGunman(Vec3(10, 0, 1.2f), true);
    Frames(1, kFrame);
    gunman->GetComponent<ProtoEnemy>()->meleeResistanceLevel = 2;
    for (int knife : {1, 2}) {
        SCOPED_TRACE(knife);
        ai->meleeLevel = knife;
        ai->targetObject = gunman;
        ai->weaponAction = ACTION_OF(ai, SearchAndAttack);
        ai->BotAttack();
        EXPECT_EQ(ai->weaponAction == ACTION_OF(ai, StabbingAction), knife == 2);
    }
    EXPECT_TRUE(Of<PlayerStateMachine>(1)->lockedState) << "the stab runs";
    gunman->tag = "Untagged";  // no second stab: the end of this one is what counts
    Seconds(4);                // the stab's clip and the gunman's answer to it
    auto* weapons = Of<WeaponController>(1);
    EXPECT_FALSE(Of<PlayerStateMachine>(1)->lockedState);
    EXPECT_TRUE(InHand(weapons)->activeSelf());
    EXPECT_FALSE(weapons->weapons[0]->activeSelf()) << "the knife put away";
    EXPECT_NE(ai->movementAction, ACTION_OF(ai, Wait));
}

TEST_F(SquadTest, AtNineHealthInAFightABotUsesAHealthPackAndRunsBackInTheSameFrame) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    Object* gunman = PlaceGunman(Vec3(10, 0, 8), true);
    Frames(1, kFrame);
    Of<PlayerDamageReciever>(1)->health = 9;
    ai->targetObject = gunman;
    ai->attackMode = true;
    ai->weaponAction = ACTION_OF(ai, SearchAndAttack);
    ai->SearchAndAttack();
    EXPECT_TRUE(Of<WeaponController>(1)->updateHp);
    EXPECT_TRUE(ai->healing);
    EXPECT_EQ(ai->movementAction, ACTION_OF(ai, GoingToThePlayer));
    EXPECT_FALSE(ai->attackMode);
    Seconds(2.5f);
    EXPECT_FALSE(ai->healing) << "the heal ran to its end";
    EXPECT_FALSE(Of<PlayerStateMachine>(1)->lockedState);
    EXPECT_TRUE(InHand(Of<WeaponController>(1))->activeSelf());
}

TEST_F(SquadTest, TheBestWeaponHasTheHighestDamagePerSecondAndTiesKeepTheLowerSlot) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = Ai(1);
    auto* weapons = Of<WeaponController>(1);
    Prefab pistol = Prefab::Load("Prefabs/Weapons/RivetPistol");
    weapons->LoadWeapon(world().Instantiate(*pistol));
    ASSERT_TRUE(weapons->weapons[3]);
    struct Stats {
        float damage, fireRate;
        bool shotgun;
    };
    struct Case {
        Stats slot2, slot3;
        int best;
    };
    for (Case c : {Case{{25, 1, true}, {35, 0.33f, false}, 2}, Case{{20, 1, true}, {35, 0.33f, false}, 3},
                   Case{{35, 0.5f, false}, {35, 0.5f, false}, 2}}) {
        SCOPED_TRACE(c.best);
        std::vector<Stats> slots{{0, 1, false}, {10, 1, false}, c.slot2, c.slot3};
        for (int slot = 0; slot < 4; ++slot) {
            auto* gun = weapons->weapons[slot]->GetComponent<ProtoWeapon>();
            gun->damage = slots[slot].damage;
            gun->fireRate = slots[slot].fireRate;
            gun->isShotgun = slots[slot].shotgun;
        }
        ai->bestWeapon = 1;
        ai->FindBestWeapon();
        EXPECT_EQ(ai->bestWeapon, c.best);
    }
}

TEST_F(SquadTest, ADryBotChangesToTheFirstAllowedWeaponWithRoundsOrElseTheSidearm) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    auto* weapons = Of<WeaponController>(1);
    auto* second = weapons->weapons[2]->GetComponent<ProtoWeapon>();
    second->bulletType = bulletTypes::shotgun;
    struct Case {
        int shells;
        bool allowed;
        int chosen;
    };
    for (Case c : {Case{10, true, 2}, Case{0, true, 1}, Case{10, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.shells << " shells, allowed " << c.allowed);
        weapons->SelectWeapon(3 - c.chosen);  // the other one in hand
        weapons->mm42 = 0;
        weapons->bullets = 0;
        weapons->shells = c.shells;
        second->allowForBotUse = c.allowed;
        ai->FindWeaponToChange();
        EXPECT_EQ(ai->preferedWeapon, c.chosen);
        EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, ChangeWeapon));
        Seconds(1);
        EXPECT_EQ(weapons->currentWeapon, c.chosen);
        EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, SearchForEnemies));
    }
}

// A hit (SetAttack) or a weapon change from a pick-up may come while a stab,
// a grenade aim or its end, or the turn to the player holds the bot still.
TEST_F(SquadTest, CuttingAHoldingStepShortGivesTheBotItsMovementAndItsGunBack) {
    ASSERT_TRUE(LoadSquad("- name: Dummy\n  position: [10, 0, 9]\n"));
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    auto* weapons = Of<WeaponController>(1);
    auto* animation = Of<AnimationController>(1);
    Object* dummy = world().Find("Dummy");
    const char* steps[] = {"ThrowingGrenade", "StabbingAction", "EndThrow", "RotateToPlayer"};
    for (bool byHit : {true, false}) {
        for (const char* step : steps) {
            SCOPED_TRACE(testing::Message() << step << (byHit ? " cut by a hit" : " cut by a weapon change"));
            ai->Idle();
            ai->targetObject = dummy;
            weapons->grenades = 1;
            if (std::string(step) == "ThrowingGrenade") {
                ai->ThrowGrenade();
                ASSERT_FALSE(InHand(weapons)->activeSelf());
            } else {
                ai->movementAction = ACTION_OF(ai, Wait);
                ai->navAgent->updateRotation = false;
                if (std::string(step) == "StabbingAction") ai->weaponAction = ACTION_OF(ai, StabbingAction);
                if (std::string(step) == "EndThrow") ai->weaponAction = ACTION_OF(ai, EndThrow);
                if (std::string(step) == "RotateToPlayer") ai->weaponAction = ACTION_OF(ai, RotateToPlayer);
            }
            if (byHit) {
                ai->SetAttack();
            } else {
                ai->actionTimer.lastTimerReset = Time::time - animation->weaponChangeTime;
                ai->ChangeWeapon(weapons->currentWeapon);
            }
            EXPECT_EQ(ai->movementAction, ACTION_OF(ai, Idling));
            // An attack turns the bot by itself; anything else lets the agent turn it.
            EXPECT_EQ(ai->navAgent->updateRotation, !byHit);
            EXPECT_TRUE(InHand(weapons)->activeSelf());
            Seconds(1.5f);
            EXPECT_EQ(weapons->grenades, 1) << "nothing was thrown";
            EXPECT_TRUE(InHand(weapons)->activeSelf());
        }
    }
}

TEST_F(SquadTest, AGrenadeAimWhoseTargetGoesReleasesNothingAndGivesTheGunBack) {
    ASSERT_TRUE(LoadSquad("- name: Dummy\n  position: [10, 0, 9]\n"));
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    auto* weapons = Of<WeaponController>(1);
    weapons->grenades = 1;
    ai->targetObject = world().Find("Dummy");
    ai->ThrowGrenade();
    Frames(5, kFrame);
    ai->targetObject.Reset();
    Frames(1, kFrame);
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, EndThrow)) << "released at once";
    Seconds(2);
    EXPECT_EQ(weapons->grenades, 1);
    EXPECT_TRUE(InHand(weapons)->activeSelf());
    EXPECT_FALSE(Of<PlayerStateMachine>(1)->lockedState);
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, SearchForEnemies));
}

// A bot's stopwatches, like every new one, count from the game's start: in a
// level begun after a while of play its first grenade may go at once, and a
// member low on health mends from its first frame.
TEST_F(SquadTest, InALevelBegunLateTheTeamsStopwatchesAreAlreadyRunning) {
    Seconds(12);
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    ai->SetEnabled(false);
    Object* gunman = PlaceGunman(Vec3(10, 0, 8), true);
    Frames(1, kFrame);
    gunman->GetComponent<MainDamageReciever>()->defaultHealth = 300;
    Of<WeaponController>(1)->grenades = 1;
    ai->SearchForEnemies();
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, ThrowingGrenade));

    auto* damage = Of<PlayerDamageReciever>(2);
    damage->health = 10;
    Frames(1, kFrame);
    EXPECT_GT(damage->health, 10);

    // The first footstep comes at once, not a step's length after the start.
    auto* sounds = Of<SoundManager>(2);
    sounds->AutoplaySteps();
    EXPECT_FLOAT_EQ(sounds->stepTimer.Seconds(), 0) << "a step was played just now";
}

// The bot's look keeps its pitch toward a target above it, while its body only
// turns about the vertical. Each turn starts from the upright body, so the look
// holds the turn's share (10 x the frame time) of the pitch; the chest's aim
// twist scales it back up five times.
TEST_F(SquadTest, ABotLooksUpAtATargetAboveButItsBodyStaysUpright) {
    ASSERT_TRUE(LoadSquad("- name: Perch\n  position: [10, 3, 10]\n"));
    CharacterAI* ai = StandBot(1, Vec3(10, 0, 0));
    ai->SetEnabled(false);
    Object* perch = world().Find("Perch");
    ai->targetObject = perch;
    ai->targetFollowPosition = perch->position();
    for (int i = 0; i < 100; ++i) ai->RotateToTarget();
    float pitch = math::EulerAngles(ai->lookRot).x;
    float upward = glm::degrees(std::atan2(3.0f, 10.0f)) * 10 * Time::delta;
    EXPECT_NEAR(pitch, 360 - upward, 0.1f) << "looking up is a negative turn about the right axis";
    EXPECT_NEAR(Member(1)->up().y, 1, 1e-4f);
    EXPECT_NEAR(Member(1)->forward().z, 1, 1e-3f);
}
