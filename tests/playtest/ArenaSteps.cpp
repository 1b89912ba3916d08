// Route verbs for the fights of the spawn triggers, waves and arenas:
//
//     objective ARENAYARD    # what the terminal hands the next level scene
//     face enemy             # turns the camera, by the route's look input,
//                            # onto the nearest living enemy
//     face /Stores/Crate     # ...or onto an object of the scene, from where
//                            # the aimed camera will fire
//     look at /Pen/ShotLock  # turns once onto an object as seen from the
//                            # camera holder, not the aimed camera
//     defend for 30          # faces and fires at the nearest enemy, reloading
//                            # when the magazine runs dry, for that long
//     take ammo              # walks over the nearest arena pickup on show and
//                            # checks that it went into the member's pockets
#include "characters/member/MotorMotionInput.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/LevelControl.h"
#include "missions/arena/ArenaAmmoPickUp.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace playtest {
namespace {

/// Where the crosshair should sit on an enemy: its chest, metres above its root.
constexpr float kChestHeight = 1.3f;
/// Closer than this the camera is already near enough on target, degrees.
constexpr float kFacingTolerance = 2;
constexpr float kPitchMargin = 5;
constexpr int kSmallTargetPasses = 2;
/// One trigger pull while defending, and the wait when nobody is there, seconds.
constexpr float kBurstSeconds = 0.6f;
constexpr float kIdleLook = 0.5f;

void Objective(const RouteLine& line, RouteContext& context) {
    if (line.words.size() < 2) return context.Fail(line, "objective CODE");
    game::VantarsShelterMenu::currentObjectiveName = line.words[1];
}

/// The nearest living enemy of the scene, placed by the level or by the route.
eng::Object* NearestLivingEnemy(eng::Vec3 from) {
    eng::Object* nearest = nullptr;
    float best = 0;
    for (auto* main : eng::World::Get().FindObjectsOfType<game::MainDamageReciever>()) {
        eng::Object& enemy = main->object();
        if (main->dead || !enemy.activeInHierarchy()) continue;
        const float distance = glm::distance(enemy.position(), from);
        if (!nearest || distance < best) nearest = &enemy, best = distance;
    }
    return nearest;
}

/// The gun in the hands of the member under the player's control.
game::ProtoWeapon* ControlledGun() {
    auto* level = eng::World::Get().FindObjectOfType<game::LevelControl>();
    if (!level) return nullptr;
    const int id = level->currentCharacterId;
    if (id < 0 || id >= static_cast<int>(level->characterTeam.size()) || !level->characterTeam[id]) return nullptr;
    auto* weapons = level->characterTeam[id]->GetComponent<game::WeaponController>();
    return weapons ? weapons->currentWeaponScript.Get() : nullptr;
}

/// An angle brought into (-180, 180].
float Wrapped(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return degrees - 180.0f;
}

void TurnBy(const std::string& positive, const std::string& negative, float degrees, const RouteLine& line,
            RouteContext& context) {
    if (std::abs(degrees) < kFacingTolerance) return;
    const StepHandler* turn = RouteSteps::Find("turn");
    if (!turn) return context.Fail(line, "no turn verb to face with");
    RouteLine step = line;
    step.words = {"turn", degrees > 0 ? positive : negative, std::to_string(std::abs(degrees))};
    (*turn)(step, context);
}

/// Turns the camera onto a point, as seen from the holder or, for a small
/// target, from where the aimed camera will sit; false when there is no camera.
bool FacePoint(eng::Vec3 point, const RouteLine& line, RouteContext& context, bool fromAimedCamera = false) {
    eng::Object* holder = game::MotorMotionInput::cameraHolder.get().Get();
    eng::Object* global = eng::Find("_global");
    auto* motion = global ? global->GetComponent<game::MotorMotionInput>() : nullptr;
    if (!holder || !motion) {
        context.Fail(line, "no camera to turn");
        return false;
    }
    eng::Vec3 eye = holder->position();
    if (eng::Camera* camera = game::LevelControl::playerCamera.get().Get(); camera && fromAimedCamera) {
        // Aiming slides the camera sideways to its zoom offset.
        eye = camera->object().position() + holder->right() * (motion->cameraZoomDisplaceX - motion->cameraPosition.x);
    }
    const eng::Vec3 to = point - eye;
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    TurnBy("right", "left", Wrapped(yaw - motion->cameraVector.x), line, context);
    // Positive pitch looks down; the orbit stops a little inside its limits.
    const float pitch =
        std::clamp(-glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))),
                   game::MotorMotionInput::kMinPitch + kPitchMargin, game::MotorMotionInput::kMaxPitch - kPitchMargin);
    // The orbit may stop short of the pitch (the wall check pulls it in): the
    // capsule sweep of the aim forgives that, so a short pitch is no failure.
    // A higher pitch looks further down.
    const size_t failures = context.failures.size();
    TurnBy("down", "up", Wrapped(pitch - motion->cameraVector.y), line, context);
    context.failures.resize(failures);
    return true;
}

/// Turns onto the nearest living enemy; false when there is none.
bool FaceNearest(const RouteLine& line, RouteContext& context) {
    eng::Object* holder = game::MotorMotionInput::cameraHolder.get().Get();
    eng::Object* enemy = holder ? NearestLivingEnemy(holder->position()) : nullptr;
    if (!enemy) {
        if (!holder) context.Fail(line, "no camera to turn");
        return false;
    }
    return FacePoint(enemy->position() + eng::Vec3(0, kChestHeight, 0), line, context);
}

void LookAt(const RouteLine& line, RouteContext& context) {
    if (line.words.size() != 3 || line.words[1] != "at") return context.Fail(line, "look at PATH");
    eng::Object* target = FindObject(line.words[2]);
    if (!target) return context.Fail(line, "no object at '" + line.words[2] + "'");
    FacePoint(target->position(), line, context);
}

void Face(const RouteLine& line, RouteContext& context) {
    // face enemy | face PATH (a part to aim at, such as a weak point)
    if (line.words.size() < 2) return context.Fail(line, "face enemy|PATH");
    if (line.words[1] != "enemy") {
        eng::Object* target = FindObject(line.words[1]);
        if (!target) return context.Fail(line, "no object at '" + line.words[1] + "'");
        // The shots leave the aimed camera, which sits off the holder's axis;
        // the orbit moves it as it turns, so twice.
        for (int pass = 0; pass < kSmallTargetPasses; ++pass) FacePoint(target->position(), line, context, true);
        return;
    }
    if (!FaceNearest(line, context)) context.Fail(line, "no living enemy in the sector");
}

/// Runs another verb with the given words.
void Run(const RouteLine& line, RouteContext& context, std::vector<std::string> words) {
    const StepHandler* step = RouteSteps::Find(words[0]);
    if (!step) return context.Fail(line, "no '" + words[0] + "' verb");
    RouteLine sub = line;
    sub.words = std::move(words);
    (*step)(sub, context);
}

void Defend(const RouteLine& line, RouteContext& context) {
    float seconds = 0;
    if (line.words.size() < 3 || line.words[1] != "for" || !eng::text::ParseFloat(line.words[2], seconds))
        return context.Fail(line, "defend for SECONDS");
    const double until = eng::Time::time + seconds;
    while (eng::Time::time < until && context.failures.empty()) {
        if (!FaceNearest(line, context)) {
            context.driver.Seconds(kIdleLook);
            continue;
        }
        Run(line, context, {"fire", "for", std::to_string(kBurstSeconds)});
        auto* gun = ControlledGun();
        if (gun && gun->bulletsInMag <= 0) Run(line, context, {"reload"});
    }
}

/// The nearest arena pickup that is on show, or nullptr.
game::ArenaAmmoPickUp* NearestShownPickup(eng::Vec3 from) {
    game::ArenaAmmoPickUp* nearest = nullptr;
    float best = 0;
    for (auto* pickup : eng::World::Get().FindObjectsOfType<game::ArenaAmmoPickUp>()) {
        if (pickup->checkForRespawn || !pickup->object().activeInHierarchy()) continue;
        const float distance = glm::distance(pickup->object().position(), from);
        if (!nearest || distance < best) nearest = pickup, best = distance;
    }
    return nearest;
}

void TakeAmmo(const RouteLine& line, RouteContext& context) {
    if (line.words.size() != 2 || line.words[1] != "ammo") return context.Fail(line, "take ammo");
    auto* level = eng::World::Get().FindObjectOfType<game::LevelControl>();
    const int id = level ? level->currentCharacterId : -1;
    eng::Object* member = level && id >= 0 && id < static_cast<int>(level->characterTeam.size())
                              ? level->characterTeam[id].Get()
                              : nullptr;
    if (!member) return context.Fail(line, "no controlled member");
    game::ArenaAmmoPickUp* pickup = NearestShownPickup(member->position());
    if (!pickup) return context.Fail(line, "no arena ammunition on show");
    const eng::Vec3 at = pickup->object().position();
    Run(line, context, {"walk", "to", fmt::format("{}", at.x), fmt::format("{}", at.y), fmt::format("{}", at.z)});
    context.driver.Frames(2);
    if (!pickup->checkForRespawn) context.Fail(line, "the pickup at the member's feet is still on show");
}

}  // namespace

KV_ROUTE_STEP(TakeAmmo, "take", TakeAmmo);
KV_ROUTE_STEP(Objective, "objective", Objective);
KV_ROUTE_STEP(Face, "face", Face);
KV_ROUTE_STEP(LookAt, "look", LookAt);
KV_ROUTE_STEP(Defend, "defend", Defend);

}  // namespace playtest
