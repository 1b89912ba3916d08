// Team members never stand in one another's way: a member walks through a
// teammate that stands in a narrow doorway, and the team's shots and rounds
// fly on through a teammate in the line of fire to the enemy behind it.
#include "characters/member/MotorMotionInput.h"
#include "characters/member/TeamMember.h"
#include "characters/weapons/LauncherGrenade.h"
#include "characters/weapons/PWPumpLauncher.h"
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;

namespace {

class SquadPassThroughTest : public squad_test::SquadInputTest {};

// A wall across the way at z = 5 with a doorway 1.1 m wide in its middle.
constexpr const char* kDoorway = R"(
- name: WallLeft
  layer: Level
  position: [-2.05, 1.25, 5]
  BoxCollider: {size: [3, 2.5, 0.3]}
- name: WallRight
  layer: Level
  position: [2.05, 1.25, 5]
  BoxCollider: {size: [3, 2.5, 0.3]}
)";

// A bot's shot leaves from 1.6 m above its feet and 1 m ahead of it.
constexpr float kBotEye = 1.6f;
constexpr float kBotMuzzleAhead = 1;

// The first collider a plain ray meets past the shooter's own body,
// teammates' parts included.
Collider* FirstOnTheWay(Vec3 from, Vec3 to, uint32_t mask, const Object& shooter) {
    for (const RaycastHit& hit : Physics::RaycastAll(from, to - from, glm::distance(from, to), mask))
        if (&hit.collider->object() != &shooter && !hit.collider->object().IsChildOf(&shooter)) return hit.collider;
    return nullptr;
}

}  // namespace

TEST_F(SquadPassThroughTest, ThePlayerWalksThroughABotStandingStillInANarrowDoorway) {
    ASSERT_TRUE(LoadSquad(kDoorway));
    CharacterAI* ai = StandBot(1, Vec3(0, 0, 5));
    ai->SetEnabled(false);  // it stays where it stands, its hit box on
    ASSERT_TRUE(ai->thisCollider->enabled());
    // The walk ends at the wall's foot, in the doorway's mouth.
    const Vec3 stands = Member(1)->position();
    ASSERT_NEAR(stands.x, 0, 0.1f);
    ASSERT_NEAR(stands.z, 4.7f, 0.4f);

    world().Find("_global")->GetComponent<MotorMotionInput>()->cameraVector = Vec3(0, 10, 0);
    Input::Push(InputEvent::KeyDown(KeyCode::W));  // straight ahead, through the door
    Seconds(3);
    Input::Push(InputEvent::KeyUp(KeyCode::W));
    EXPECT_GT(Member(0)->position().z, 7) << "stuck at z " << Member(0)->position().z;
    EXPECT_LT(glm::distance(Member(1)->position(), stands), 0.1f) << "the bot was not pushed aside";
}

TEST_F(SquadPassThroughTest, ShotsPassThroughATeammateToTheGunmanBehindIt) {
    for (int shooterSlot : {1, 0}) {
        SCOPED_TRACE(shooterSlot == 0 ? "the player shoots past a bot" : "a bot shoots past the player");
        ASSERT_TRUE(LoadSquad());
        const int between = shooterSlot == 0 ? 1 : 0;
        if (shooterSlot == 1) Member(0)->SetPosition(Vec3(0, 0, 4));
        StandBot(1, shooterSlot == 0 ? Vec3(0, 0, 4) : Vec3(0, 0, 0));
        Ai(1)->SetEnabled(false);
        Member(between)->SetRotation(math::kIdentityRotation);
        Object* gunman = PlaceGunman(Vec3(0, 0, 10), true);
        Frames(2, kFrame);
        auto* record = gunman->GetComponent<MainDamageReciever>();
        const float full = record->health;

        Object* shooter = Member(shooterSlot);
        ProtoWeapon* gun = Of<WeaponController>(shooterSlot)->currentWeaponScript.Get();
        ASSERT_TRUE(gun);
        ASSERT_GT(gun->bulletsInMag, 0);
        gun->disaccuracy = 0;
        const Vec3 chest = gunman->position() + Vec3(0, 1.2f, 0);
        Vec3 from;
        if (shooterSlot == 0) {
            Object* holder = MotorMotionInput::cameraHolder.get().Get();
            from = shooter->position() + Vec3(0, 1.5f, -2);
            holder->SetPosition(from);
            holder->SetRotation(math::LookRotation(chest - from));
        } else {
            from = shooter->position() + Vec3(0, kBotEye, 0) + shooter->forward() * kBotMuzzleAhead;
        }
        Collider* first = FirstOnTheWay(from, chest, static_cast<uint32_t>(gun->shootLayerMask), *shooter);
        ASSERT_TRUE(first && TeamMember::Owns(*first) && first->object().IsChildOf(Member(between)))
            << "the teammate stands in the line of fire, not " << (first ? first->object().Path() : "nothing");

        if (shooterSlot == 0)
            gun->Fire();
        else
            gun->BotFire(chest - (shooter->position() + Vec3(0, kBotEye, 0)));
        EXPECT_LT(record->health, full) << "the gunman took the shot";
        EXPECT_EQ(Of<PlayerDamageReciever>(between)->health, 100);
    }
}

TEST_F(SquadPassThroughTest, ALauncherRoundFliesThroughATeammateAndBurstsAtTheGunman) {
    ASSERT_TRUE(LoadSquad());
    StandBot(1, Vec3(0, 0, 4));
    Ai(1)->SetEnabled(false);
    Object* gunman = PlaceGunman(Vec3(0, 0, 10), true);
    auto* weapons = Of<WeaponController>(0);
    weapons->subGrenades = 6;
    Prefab lobber = Prefab::Load("Prefabs/Weapons/PumpLobber");
    ASSERT_TRUE(lobber);
    weapons->LoadWeapon(world().Instantiate(*lobber));
    auto* launcher = dynamic_cast<PWPumpLauncher*>(weapons->currentWeaponScript.Get());
    ASSERT_TRUE(launcher);
    Frames(2, kFrame);
    float full = gunman->GetComponent<MainDamageReciever>()->health;

    Object* holder = MotorMotionInput::cameraHolder.get().Get();
    Vec3 from = Member(0)->position() + Vec3(0, 1.5f, -2);
    holder->SetPosition(from);
    holder->SetRotation(math::LookRotation(gunman->position() + Vec3(0, 1.4f, 0) - from));
    launcher->Fire();
    std::vector<LauncherGrenade*> rounds = world().FindObjectsOfType<LauncherGrenade>();
    ASSERT_EQ(rounds.size(), 1u);
    LauncherGrenade* round = rounds[0];
    float burstAt = 0;
    for (int i = 0; i < 50 && round->thisCollider->enabled(); ++i) {
        Frames(1, kFrame);
        burstAt = round->object().position().z;
    }
    ASSERT_FALSE(round->thisCollider->enabled()) << "the round burst";
    EXPECT_GT(burstAt, 6) << "past the teammate at z 4";
    EXPECT_LT(gunman->GetComponent<MainDamageReciever>()->health, full);
}
