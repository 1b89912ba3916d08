// The gunman's companions on their own: the weapon table, the voice set's
// timers, the animation driver without a strafe clip, and the quiet kill.
#include "enemies/base/ProtoEnemy.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;

namespace {

class Parts : public testing_support::WorldTest {
protected:
    UbotWeapon* Gun(wType type, const std::string& table, float customFireDistance = 0) {
        WriteResource("Settings/Weapons.txt", table);
        Resources::Unload("Settings/Weapons");
        Object* o = world().CreateObject("Gun");
        auto* gun = o->AddComponent<UbotWeapon>();
        gun->weaponType = type;
        gun->customFireDistance = customFireDistance;
        Frames(1);
        return gun;
    }
};

TEST_F(Parts, WeaponTableLinesCountForTheirOwnTypeAndTheLastOneWins) {
    const std::string table =
        "DoubleGunLiteDamage3\nDoubleGunDamage7\nDoubleGunDirections9\nDoubleGunDamage8\nDoubleGunShootRadius14\n"
        "DoubleGunMaxDistance12\nDoubleGunColour red\nAK47MagazineSize30";
    UbotWeapon* gun = Gun(wType::DoubleGun, table);
    EXPECT_FLOAT_EQ(gun->damage, 8);
    EXPECT_EQ(gun->directions.size(), 9u);
    EXPECT_EQ(gun->shootRadius, 14);
    EXPECT_FLOAT_EQ(gun->maxDistance, 12);
    EXPECT_EQ(gun->magazineSize, 50);  // no line for it: the default, and an empty magazine
    EXPECT_EQ(gun->bulletsLeft, 0);
    EXPECT_FLOAT_EQ(gun->loudRadius, 0);

    struct Case {
        wType type;
        const char* table;
        float customDistance;
        size_t rays;
        float range;
    };
    for (Case c : {Case{wType::Usp, "UspDirections0", 0, 1, 20}, Case{wType::Usp, "UspDirections1", 0, 1, 20},
                   Case{wType::Usp, "UspMaxDistance30", 25, 1, 25}, Case{wType::Usp, "UspDamage4", 25, 1, 20}}) {
        UbotWeapon* g = Gun(c.type, c.table, c.customDistance);
        EXPECT_EQ(g->directions.size(), c.rays) << c.table;
        EXPECT_FLOAT_EQ(g->maxDistance, c.range) << c.table;
    }
}

TEST_F(Parts, ABadNumberStopsTheTableThereAndIsReported) {
    expectErrors = true;
    UbotWeapon* gun = Gun(wType::Mp5, "Mp5Damage12\nMp5MagazineSizeten\nMp5Disaccuracy0.2");
    EXPECT_FLOAT_EQ(gun->damage, 12);
    EXPECT_FLOAT_EQ(gun->disaccuracy, 0.5f);
    EXPECT_TRUE(ErrorMentions("Settings/Weapons:2"));
}

TEST_F(Parts, ShotsAreAcceptedOnlyStrictlyAfterTheInterval) {
    UbotWeapon* gun = Gun(wType::Usp, "UspDamage4");
    gun->customFireRate = 0.1f;
    EXPECT_TRUE(gun->CanShoot());  // never fired: its last shot lies 10 s before the start
    EXPECT_FALSE(gun->CanShoot());
    Frames(5);  // exactly 0.1 s
    EXPECT_FALSE(gun->CanShoot());
    Frames(1);
    EXPECT_TRUE(gun->CanShoot());
}

TEST_F(Parts, VoiceTimersHoldBackSearchCallsAndHitCriesButNotRage) {
    Object* o = world().CreateObject("Voice");
    o->AddComponent<AudioSource>();
    auto* voice = o->AddComponent<AISoundManager>();
    Frames(1);
    voice->searchReactions = voice->hitSounds = voice->rageSounds = {nullptr};
    voice->SearchReaction();  // the timer counts from the start of the game: 0.02 s is too soon
    float before = voice->lastReactionTimer.Seconds();
    Frames(200);  // past 4 s
    voice->SearchReaction();
    EXPECT_LT(voice->lastReactionTimer.Seconds(), before + 0.01f);  // reset by the call
    voice->ReactToSound();
    Frames(100);
    voice->SearchReaction();
    EXPECT_GT(voice->lastReactionTimer.Seconds(), 1.9f);  // 2 s after the startle: held back
    Frames(60);
    voice->HitSound();
    EXPECT_LT(voice->lastHitSound.Seconds(), 0.01f);
    Frames(25);
    voice->HitSound();  // half a second later: dropped
    EXPECT_GT(voice->lastHitSound.Seconds(), 0.4f);
    voice->RageSound();  // never dropped, and restarts the window
    EXPECT_LT(voice->lastHitSound.Seconds(), 0.01f);
    voice->dieSounds.clear();
    voice->DieSound();  // an empty list is silent
}

TEST_F(Parts, FreeModeWithoutAStrafeClipTouchesNoStrafeState) {
    Object* o = world().CreateObject("Walker");
    o->AddComponent<Animation>()->playAutomatically = false;
    auto* driver = o->AddComponent<UbotAnimation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    StandartUbotAnimations& set = driver->standartAnimations;
    for (ClipPtr* c : {&set.stay, &set.walk, &set.run, &set.getHit01, &set.getHit02, &set.getCriticalHit, &set.tiltLeft,
                       &set.tiltRight, &set.hearSound, &set.turnAroundRight, &set.turnAroundLeft, &set.runToStop})
        *c = clip;
    driver->ManualSetup();
    EXPECT_FALSE(driver->HasState("Strafe"));
    driver->horizontalVelocity = {0.7f, 0, 0};  // a side step at walking pace
    driver->Free();
    driver->horizontalVelocity = {3, 0, 0};
    driver->Free();
    EXPECT_FALSE(driver->HasState("Strafe"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Parts, TheQuietKillPaysNothingAndTheBodyGoesAt33Seconds) {
    Object* o = world().CreateObject("Enemy");
    auto* proto = o->AddComponent<ProtoEnemy>();
    auto* main = o->AddComponent<MainDamageReciever>();
    main->defaultHealth = main->health = 50;
    main->globalExpCost = 40;
    main->purData = {5, 1, 0};
    Frames(1);
    EXPECT_EQ(proto->ReturnBackstabAnimation(0), nullptr);
    EXPECT_EQ(proto->ReturnFrontstabAnimation(0), nullptr);
    int waiting = LevelControl::enemiesWaitingForRespawn;
    proto->KillAndDestroy();
    expectErrors = true;  // the base brain does not answer "KillMain"
    Frames(1501);         // 30 s
    EXPECT_TRUE(main->dead);
    EXPECT_EQ(main->globalExpCost, 0);
    EXPECT_EQ(main->purData, Vec3(0));
    Frames(101);  // 2 s later it is in the pool
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), waiting + 1);
    EXPECT_NE(Find("Enemy"), nullptr);
    Frames(50);
    EXPECT_EQ(Find("Enemy"), nullptr);
    EXPECT_EQ(LevelControl::enemiesWaitingForRespawn.get(), waiting + 1);
}

}  // namespace
