// Control switches, deaths and revives at random moments of what the members
// are doing (a reload, a stab, a grenade aim or throw, a fall) in a fight with
// gunmen, from a fixed seed. After every such moment has settled, no living
// member may be left locked, without its gun in hand or without control: one
// member under the player, every other living one under a working team AI.
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/characters/SquadFixture.h"

#include <random>

using namespace eng;
using namespace game;
using squad_test::SquadTest;

namespace {

enum class Busy { Nothing, Reload, Stab, GrenadeAim, GrenadeThrow, Fall };
enum class Cut { Switch, Kill, Revive, InstantRevive };

const char* Name(Busy b) {
    static const char* names[] = {"nothing", "reload", "stab", "grenade aim", "grenade throw", "fall"};
    return names[static_cast<int>(b)];
}
const char* Name(Cut c) {
    static const char* names[] = {"switch", "kill", "revive", "instant revive"};
    return names[static_cast<int>(c)];
}

class SquadChaosTest : public SquadTest {
protected:
    static constexpr float kSettleSeconds = 4;  // longer than any reload, stab, throw or revive

    std::mt19937 pick{2026};
    std::vector<Object*> gunmen;

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(pick); }
    bool Dead(int slot) { return Of<PlayerDamageReciever>(slot)->dead; }
    int Living() {
        int n = 0;
        for (int slot = 0; slot < 3; ++slot) n += !Dead(slot);
        return n;
    }
    int AnyLiving() {
        int slot = Roll(3);
        for (int tries = 0; tries < 3 && Dead(slot); ++tries) slot = (slot + 1) % 3;
        return slot;
    }

    void PlaceGunmen() {
        for (Vec3 at : {Vec3(-6, 0, 14), Vec3(0, 0, 18), Vec3(7, 0, 15)}) {
            Object* gunman = PlaceGunman(at, false);
            gunmen.push_back(gunman);
        }
        // Their hits still call for help and turn the bots on them, but only
        // the test decides who dies.
        for (int slot = 0; slot < 3; ++slot) Of<PlayerDamageReciever>(slot)->damageMultiplyer = 0;
    }

    void Begin(Busy busy, int slot) {
        auto* machine = Of<PlayerStateMachine>(slot);
        auto* weapons = Of<WeaponController>(slot);
        weapons->grenades = 1;
        switch (busy) {
            case Busy::Nothing: break;
            case Busy::Reload:
                if (auto* gun = weapons->currentWeaponScript.Get()) gun->bulletsInMag = 1;
                machine->ReloadState();
                break;
            case Busy::Stab: machine->FrontMeleeAttack(); break;
            case Busy::GrenadeAim:
            case Busy::GrenadeThrow:
                if (machine->controlledByPlayer) {
                    weapons->AimGrenade();
                    if (busy == Busy::GrenadeThrow) machine->GrenadeDisaim();
                } else {
                    Ai(slot)->targetObject = gunmen[Roll(3)];
                    Ai(slot)->ThrowGrenade();
                }
                break;
            case Busy::Fall:
                // Only the player's member falls: the agent holds a bot on the mesh.
                if (machine->controlledByPlayer) Member(slot)->SetPosition(Member(slot)->position() + Vec3(0, 10, 0));
                break;
        }
    }

    void CutIn(Cut cut, int slot) {
        auto* damage = Of<PlayerDamageReciever>(slot);
        switch (cut) {
            case Cut::Switch: Level()->SwitchToNextPlayer(); break;
            case Cut::Kill:
                if (!damage->dead && Living() > 1) damage->Kill();
                break;
            case Cut::Revive:
                for (int s = 0; s < 3; ++s)
                    if (Dead(s)) Of<PlayerDamageReciever>(s)->Revive();
                break;
            case Cut::InstantRevive:
                for (int s = 0; s < 3; ++s)
                    if (Dead(s)) Of<PlayerDamageReciever>(s)->InstantRevive();
                break;
        }
    }

    /// Free: unlocked, the gun in hand and no grenade in it.
    bool Free(int slot) {
        auto* weapons = Of<WeaponController>(slot);
        Object* gun = weapons->weapons[weapons->currentWeapon].Get();
        bool grenadeShown = weapons->grenadeTransform && weapons->grenadeTransform->activeSelf();
        return !Of<PlayerStateMachine>(slot)->lockedState && gun && gun->activeSelf() && !grenadeShown;
    }

    /// The bots go on fighting, so one may be mid-stab or mid-reload at any
    /// instant: each living member must be seen free within a few seconds.
    void WatchForFreedom() {
        constexpr float kWatchSeconds = 4;
        for (bool& seen : seenFree) seen = false;
        for (int frame = 0; frame < static_cast<int>(kWatchSeconds / kFrame); ++frame) {
            for (int slot = 0; slot < 3; ++slot) seenFree[slot] = seenFree[slot] || (!Dead(slot) && Free(slot));
            Frames(1, kFrame);
        }
    }

    bool seenFree[3] = {};

    void ExpectSound() {
        WatchForFreedom();
        int controlled = 0;
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(testing::Message() << "member " << slot);
            auto* machine = Of<PlayerStateMachine>(slot);
            if (Dead(slot)) {
                EXPECT_FALSE(Ai(slot)->enabled());
                continue;
            }
            EXPECT_TRUE(seenFree[slot]) << "locked, without its gun or with a grenade in hand the whole time";
            if (machine->controlledByPlayer) {
                ++controlled;
                EXPECT_EQ(Member(Level()->currentCharacterId), Member(slot));
                EXPECT_FALSE(Ai(slot)->enabled());
                EXPECT_TRUE(Of<CharacterMotor>(slot)->enabled());
                EXPECT_TRUE(Of<CharacterMotor>(slot)->canControl);
            } else {
                CharacterAI* ai = Ai(slot);
                EXPECT_TRUE(ai->enabled());
                EXPECT_TRUE(ai->navAgent->enabled());
                EXPECT_TRUE(ai->navAgent->isOnNavMesh());
                EXPECT_FALSE(Of<CharacterMotor>(slot)->enabled());
                EXPECT_FALSE(ai->movementAction == ACTION_OF(ai, Wait) && ai->weaponAction == ACTION_OF(ai, Wait))
                    << "both steps stopped";
                EXPECT_EQ(ai->currentPlayer.Get(), Member(Level()->currentCharacterId));
            }
        }
        EXPECT_EQ(controlled, 1) << "living " << Living() << ", current " << Level()->currentCharacterId
                                 << ", controlled flags " << Of<PlayerStateMachine>(0)->controlledByPlayer
                                 << Of<PlayerStateMachine>(1)->controlledByPlayer
                                 << Of<PlayerStateMachine>(2)->controlledByPlayer << ", dead " << Dead(0) << Dead(1)
                                 << Dead(2);
    }
};

}  // namespace

TEST_F(SquadChaosTest, RandomSwitchesDeathsAndRevivesNeverLeaveALivingMemberStuck) {
    ASSERT_TRUE(LoadSquad());
    PlaceGunmen();
    Seconds(1);
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds && !HasFatalFailure() && Living() > 0; ++round) {
        Busy busy = static_cast<Busy>(Roll(6));
        Cut cut = static_cast<Cut>(Roll(4));
        int slot = AnyLiving();
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << Name(cut) << " during " << Name(busy)
                                        << " of member " << slot);
        Begin(busy, slot);
        Seconds(Between(0, 0.9f));
        CutIn(cut, Roll(2) ? slot : AnyLiving());
        // A player still holding the aimed grenade lets it go.
        if (busy == Busy::GrenadeAim && !Dead(slot) && Of<PlayerStateMachine>(slot)->controlledByPlayer)
            Of<PlayerStateMachine>(slot)->GrenadeDisaim();
        Seconds(kSettleSeconds);
        ExpectSound();
        // The gunmen keep coming back, so the bots always have someone to fight.
        for (Object* gunman : gunmen)
            if (gunman->GetComponent<MainDamageReciever>()->dead) gunman->SendMessage("MainRevive", {}, true);
    }
}
