// The weapon kinds on the shipped player and their shipped templates: the
// shotguns' pellets and reloads, the endless carbine, the launcher's round,
// the back holsters and the knife.
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/LauncherGrenade.h"
#include "characters/weapons/PWDoublegun.h"
#include "characters/weapons/PWMelee.h"
#include "characters/weapons/PWPumpLauncher.h"
#include "characters/weapons/PWShotgun.h"
#include "characters/weapons/PWSmg.h"
#include "characters/weapons/PX4Storm.h"
#include "engine/scene/Reflection.h"
#include "level/common/DamageParams.h"
#include "level/runtime/WeaponLoader.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// A target that keeps the damage of every hit it is sent.
class HitTally : public Component {
public:
    std::vector<float> damage;
    void GetDamage(DamageParams hit) { damage.push_back(hit.damage); }
};
COMPONENT(HitTally, Component) { MESSAGE(GetDamage); }

// A wall of one body part 8 m ahead of the camera, wide enough for a whole
// pellet pattern.
constexpr const char* kWall = R"(
- name: Target
  layer: Enemy
  position: [0.3, 1.5, 8]
  BoxCollider: {size: [4, 4, 0.5]}
  HitTally: {}
)";

class WeaponKindsTest : public member_test::MemberTest {
protected:
    /// The player with knife and pistol, then the gun of that template
    /// loaded into slot 2 and in hand, aimed.
    template <class Kind>
    Kind* Carry(const std::string& gunTemplate) {
        if (!LoadRange(kWall)) return nullptr;
        Frames(3);
        weapons = Arm(Player(), 30);
        weapons->shells = 20;
        weapons->bullets = 60;
        weapons->subGrenades = 6;
        Prefab gun = Prefab::Load(gunTemplate);
        if (!gun) return nullptr;
        weapons->LoadWeapon(World::Get().Instantiate(*gun));
        Machine()->AimCamera();
        return dynamic_cast<Kind*>(weapons->currentWeaponScript.Get());
    }
    std::vector<float>& Hits() { return World::Get().Find("Target")->GetComponent<HitTally>()->damage; }
    /// Seconds from the reload's start until it ends, in 0.02 s frames.
    float ReloadSeconds(ProtoWeapon& gun) {
        gun.CheckBullets();
        if (!gun.reloading) return -1;
        int frames = 0;
        while (gun.reloading && frames < 500) {
            Frames(1);
            ++frames;
        }
        return frames * 0.02f;
    }
    WeaponController* weapons = nullptr;
};

TEST_F(WeaponKindsTest, AShellsSevenPelletsThatStrikeOnePartEachDealTheFullDamage) {
    // The lower left pellet crosses the member's own arm on its way: it goes on.
    for (const char* path : {"Prefabs/Weapons/Breacher", "Prefabs/Weapons/Twinbore"}) {
        SCOPED_TRACE(path);
        auto* shotgun = Carry<PelletGun>(path);
        ASSERT_TRUE(shotgun);
        EXPECT_TRUE(shotgun->isShotgun);
        int shellsBefore = weapons->shells;
        Machine()->FireState();
        ASSERT_EQ(Hits().size(), 7u);
        for (float d : Hits()) EXPECT_FLOAT_EQ(d, shotgun->damage);
        EXPECT_EQ(weapons->shells, shellsBefore - 1) << "one shell for seven pellets";
        // The pattern spreads round the middle pellet, the corners above and below it.
        Vec3 middle = shotgun->directions[0];
        for (int i = 1; i < PelletGun::kPellets; ++i)
            EXPECT_GT(glm::degrees(std::acos(glm::dot(glm::normalize(shotgun->directions[i]), glm::normalize(middle)))),
                      0.5f);
        TearDown();
        SetUp();
    }
}

TEST_F(WeaponKindsTest, APullRefusedForTheFireRateStillDrawsTheNextPattern) {
    auto* shotgun = Carry<PWShotgun>("Prefabs/Weapons/Breacher");
    ASSERT_TRUE(shotgun);
    Machine()->FireState();
    ASSERT_EQ(Hits().size(), 7u);
    shotgun->radius = 1000;
    Machine()->FireState();  // within the fire interval
    EXPECT_EQ(Hits().size(), 7u) << "refused";
    EXPECT_GE(shotgun->radius, shotgun->shootRadius - 3);
    EXPECT_LE(shotgun->radius, shotgun->shootRadius + 2);
}

TEST_F(WeaponKindsTest, ThePumpGunsReloadEndsEarlyAndTheDoubleBarrelsWithItsClip) {
    struct Case {
        const char* path;
        bool early;
    };
    for (const Case& c : {Case{"Prefabs/Weapons/Breacher", true}, Case{"Prefabs/Weapons/Twinbore", false}}) {
        SCOPED_TRACE(c.path);
        auto* shotgun = Carry<PelletGun>(c.path);
        ASSERT_TRUE(shotgun);
        shotgun->reloadingTimeFix = 0.5f;
        Machine()->FireState();
        ASSERT_LT(shotgun->bulletsInMag, shotgun->magazineSize);
        float clip = shotgun->reloadAnimation->length;
        float expected = c.early ? clip - 0.5f : clip;
        EXPECT_NEAR(ReloadSeconds(*shotgun), expected, 0.03f);
        EXPECT_EQ(shotgun->bulletsInMag, shotgun->magazineSize);
        TearDown();
        SetUp();
    }
}

TEST_F(WeaponKindsTest, TheCarbinesPoolIsEndlessButItsMagazineStillEmpties) {
    auto* carbine = Carry<PX4Storm>("Prefabs/Weapons/CoilCarbine");
    ASSERT_TRUE(carbine);
    carbine->magazineSize = 12;
    weapons->SelectWeapon(2);
    EXPECT_EQ(carbine->bulletsInMag, 12);
    EXPECT_EQ(carbine->totalBulletsOfType, 87);
    int pistolRounds = weapons->mm42;
    for (int i = 0; i < 12; ++i) {
        Machine()->FireState();
        Frames(10);
    }
    EXPECT_EQ(Hits().size(), 12u);
    EXPECT_EQ(carbine->bulletsInMag, 0);
    EXPECT_EQ(carbine->totalBulletsOfType, 99);
    EXPECT_EQ(carbine->GetAmmoCount(), 99);
    EXPECT_GT(ReloadSeconds(*carbine), 0) << "it reloads at once";
    EXPECT_EQ(carbine->bulletsInMag, 12);
    // Ammunition it hands out on the ground goes to the pistol pool.
    carbine->AddAmmoCount(8);
    EXPECT_EQ(weapons->mm42, pistolRounds + 8);
    weapons->SelectWeapon(1);
    EXPECT_EQ(carbine->object().parent(), weapons->defaultPistolHolder.Get());
}

TEST_F(WeaponKindsTest, TheLauncherLobsARoundForThePlayerAndShootsARayForTheTeamAI) {
    auto* launcher = Carry<PWPumpLauncher>("Prefabs/Weapons/PumpLobber");
    ASSERT_TRUE(launcher);
    EXPECT_FALSE(launcher->allowForBotUse);
    Machine()->FireState();
    EXPECT_TRUE(Hits().empty()) << "the launcher itself deals no damage";
    EXPECT_EQ(weapons->subGrenades, 5);
    std::vector<LauncherGrenade*> rounds = World::Get().FindObjectsOfType<LauncherGrenade>();
    ASSERT_EQ(rounds.size(), 1u);
    Ref<Object> round = &rounds[0]->object();
    for (int i = 0; i < 50 && Hits().empty(); ++i) Frames(1);
    ASSERT_EQ(Hits().size(), 1u) << "the round burst at the wall";
    EXPECT_GT(round->position().z, 6.5f) << "not at the muzzle";

    Frames(60);
    Hits().clear();
    launcher->BotFire(weapons->object().forward());
    EXPECT_EQ(World::Get().FindObjectsOfType<LauncherGrenade>().size(), 1u) << "only the spent round lingers";
    ASSERT_EQ(Hits().size(), 1u);
    EXPECT_FLOAT_EQ(Hits()[0], launcher->damage);

    // A round lobbed high over the edge of the floor touches nothing, ever.
    Frames(200);
    ASSERT_TRUE(World::Get().FindObjectsOfType<LauncherGrenade>().empty());
    MotorMotionInput::cameraHolder.get()->SetEulerAngles(Vec3(-45, 0, 0));  // over the wall
    Machine()->FireState();
    ASSERT_EQ(World::Get().FindObjectsOfType<LauncherGrenade>().size(), 1u);
    Frames(1400);  // 28 s
    EXPECT_EQ(World::Get().FindObjectsOfType<LauncherGrenade>().size(), 1u);
    Frames(150);
    EXPECT_TRUE(World::Get().FindObjectsOfType<LauncherGrenade>().empty()) << "not left to fall for ever";
}

TEST_F(WeaponKindsTest, TheScrapSmgFromItsTableLineHangsInTheFirstFreeBackHolster) {
    ASSERT_TRUE(LoadRange(kWall));
    Frames(3);
    weapons = Arm(Player(), 30);
    weapons->bullets = 45;
    WeaponLoader::LoadWeaponFile();
    Object* smg = WeaponLoader::GetWeaponById(2);
    ASSERT_TRUE(smg);
    weapons->LoadWeapon(smg);
    auto* kind = dynamic_cast<PWSmg*>(weapons->currentWeaponScript.Get());
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->bulletsInMag, 30);
    EXPECT_EQ(kind->totalBulletsOfType, 15) << "the rifle pool";
    Object* breacher = World::Get().Instantiate(*Prefab::Load("Prefabs/Weapons/Breacher"));
    weapons->LoadWeapon(breacher);
    EXPECT_EQ(smg->parent(), weapons->backHolders[0].Get());
    weapons->SelectWeapon(1);
    EXPECT_NE(breacher->parent(), smg->parent()) << "each on its own holster";
    EXPECT_TRUE(breacher->parent() == weapons->backHolders[0].Get() ||
                breacher->parent() == weapons->backHolders[1].Get());

    // The knife: the aim control stabs with it, and it stays in the hand.
    weapons->SelectWeapon(0);
    EXPECT_TRUE(weapons->aimAction == ACTION_OF(weapons, Return));
    EXPECT_EQ(weapons->melee->parent(), weapons->handTransform.Get());
    weapons->SelectWeapon(1);
    EXPECT_TRUE(weapons->aimAction == ACTION_OF(weapons, AimWeapon));
    EXPECT_EQ(weapons->melee->parent(), weapons->handTransform.Get());
}

}  // namespace
