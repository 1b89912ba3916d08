// `give TEMPLATE [with N]`: the controlled member takes a copy of the gun,
// as a pick-up would put it into a carried slot (the second carried gun
// gives way when both are full), with N more rounds in the gun's pool
// (set-up for trying each weapon in a level). `give grenades N` puts N hand
// grenades in the member's pouch.
// `arm PATH with TEMPLATE`: a copy of the weapon in the hand of the member
// model at PATH, gripped as the game grips a gun (or a knife, by its kind),
// to look at it in a pose.
// `raise` / `lower`: holds the aim control down, or lets it go, with the
// mouse, so that steps in between (a shot, a look) see the gun aimed.
// `flash NAME`: pulls the trigger once and takes the picture of that very
// frame, muzzle flash and all (like `shot`, only with --shots).
#include "characters/weapons/PWMelee.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Maths.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <filesystem>
#include <optional>
#include <string>

namespace playtest {
namespace {

constexpr int kSecondCarriedSlot = 3;
constexpr int kMouseFire = 0;
constexpr int kMouseAim = 1;
constexpr int kRaiseFrames = 10;
constexpr const char* kHandBone = "metarig/Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/Bone";
const eng::Vec3 kGunGrip{0, 90, 90};
const eng::Vec3 kKnifeGrip{0, 0, 90};

std::optional<float> Number(const std::string& word) {
    float value = 0;
    if (!eng::text::ParseFloat(word, value)) return std::nullopt;
    return value;
}
eng::Object* Member() {
    if (auto* level = eng::World::Get().FindObjectOfType<game::LevelControl>()) {
        int id = level->currentCharacterId;
        if (id >= 0 && id < static_cast<int>(level->characterTeam.size()) && level->characterTeam[id])
            return level->characterTeam[id].Get();
    }
    return FindObject("/Player");
}

void GiveGrenades(const RouteLine& line, RouteContext& context) {
    auto count = line.words.size() == 3 ? Number(line.words[2]) : std::nullopt;
    if (!count) return context.Fail(line, "give grenades N");
    eng::Object* member = Member();
    auto* weapons = member ? member->GetComponent<game::WeaponController>() : nullptr;
    if (!weapons) return context.Fail(line, "no member to give grenades to");
    weapons->grenades = static_cast<int>(*count);
    context.driver.Frames(1);
}

void Give(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() >= 2 && w[1] == "grenades") return GiveGrenades(line, context);
    if (w.size() != 2 && !(w.size() == 4 && w[2] == "with")) return context.Fail(line, "give TEMPLATE [with N]");
    int rounds = 0;
    if (w.size() == 4) {
        auto n = Number(w[3]);
        if (!n) return context.Fail(line, "'" + w[3] + "' is not a number of rounds");
        rounds = static_cast<int>(*n);
    }
    eng::Prefab gun = eng::Prefab::Load(w[1]);
    if (!gun || !gun->GetComponent<game::ProtoWeapon>()) return context.Fail(line, "no weapon template '" + w[1] + "'");
    eng::Object* member = Member();
    auto* weapons = member ? member->GetComponent<game::WeaponController>() : nullptr;
    if (!weapons) return context.Fail(line, "no member to give a weapon to");
    eng::Object* copy = eng::World::Get().Instantiate(*gun);
    copy->name = gun->name;
    if (weapons->emptySlots > 0)
        weapons->LoadWeapon(copy);
    else
        weapons->SetBoughtWeapon(copy, kSecondCarriedSlot);
    if (rounds > 0) {
        copy->GetComponent<game::ProtoWeapon>()->AddAmmoCount(rounds);
        weapons->SelectWeapon(weapons->currentWeapon);
    }
    context.driver.Frames(1);
}

void Arm(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() != 4 || w[2] != "with") return context.Fail(line, "arm PATH with TEMPLATE");
    eng::Object* model = FindObject(w[1]);
    eng::Object* hand = model ? model->Find(kHandBone) : nullptr;
    if (!hand) return context.Fail(line, "no member model with a hand bone at '" + w[1] + "'");
    eng::Prefab weapon = eng::Prefab::Load(w[3]);
    if (!weapon || !weapon->GetComponent<game::ProtoWeapon>())
        return context.Fail(line, "no weapon template '" + w[3] + "'");
    eng::Object* copy = eng::World::Get().Instantiate(*weapon);
    copy->SetParent(hand, false);
    copy->SetLocalPosition(eng::Vec3(0));
    bool knife = copy->GetComponent<game::PWMelee>() != nullptr;
    copy->SetLocalRotation(eng::math::Euler(knife ? kKnifeGrip : kGunGrip));
    // Only the weapon itself: no markers of a gun on the ground.
    for (const char* marker : {"AmmoIcon", "WeaponSpot"})
        if (eng::Object* o = copy->Find(marker)) o->SetActive(false);
    context.driver.Frames(1);
}

void RaiseOrLower(const RouteLine& line, RouteContext& context) {
    bool raise = line.words[0] == "raise";
    eng::Input::Push(eng::InputEvent::MouseButton(kMouseAim, raise));
    context.driver.Frames(raise ? kRaiseFrames : 1);
}

void Flash(const RouteLine& line, RouteContext& context) {
    if (line.words.size() != 2) return context.Fail(line, "flash NAME");
    eng::Input::Push(eng::InputEvent::MouseButton(kMouseFire, true));
    if (!context.shotsDir.empty()) {
        std::filesystem::create_directories(context.shotsDir);
        eng::ScreenCapture::Ask(context.shotsDir + "/" + line.words[1] + ".png");
    }
    context.driver.Frames(1);
    eng::Input::Push(eng::InputEvent::MouseButton(kMouseFire, false));
    context.driver.Frames(1);
}

}  // namespace

KV_ROUTE_STEP(Flash, "flash", Flash);
KV_ROUTE_STEP(Give, "give", Give);
KV_ROUTE_STEP(Raise, "raise", RaiseOrLower);
KV_ROUTE_STEP(Arm, "arm", Arm);
KV_ROUTE_STEP(Lower, "lower", RaiseOrLower);

}  // namespace playtest
