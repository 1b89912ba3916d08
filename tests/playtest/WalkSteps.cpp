// Route verbs that play a level as a person would, through the route's input
// kind only: the way is asked of the navigation mesh, and the hands turn the
// view, hold forward, aim and fire.
//
//     walk to 2 0 23.5            # or: walk to /OBJTHIEF/Switches/West [for SECONDS]
//     fight for 40                # at the nearest living enemy in sight, until none is left
//     fight until /ARENAYARD/Waves.VantarsWaveController.overallWave >= 3 for 120
//                                 # ...through the lulls, until the check holds
//     use                         # the action button
//     restart                     # quit the game and start it again on the same save
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/TeamMember.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/Shield.h"
#include "engine/core/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"
#include "tests/playtest/Controls.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using eng::InputEvent;
using eng::InputEventType;
using eng::Vec2;
using eng::Vec3;
using eng::Input::Push;
namespace pad = eng::controller;

constexpr float kDefaultWalkSeconds = 40;
constexpr float kDefaultFightSeconds = 30;
/// The walk is done this close to its goal, along the ground: an action
/// point's volume reaches 0.6 m from a member's feet.
constexpr float kArriveMetres = 0.3f;
/// ...and at its height: a catwalk stands over the floor.
constexpr float kArriveHeight = 0.8f;
/// A path corner counts as passed this close.
constexpr float kCornerMetres = 0.5f;
/// Forward is held only while the view points this near the way, degrees;
/// nearer the goal the member turns on the spot first.
constexpr float kWalkConeDegrees = 40;
constexpr float kNearGoalConeDegrees = 20;
constexpr float kNearGoalMetres = 1.2f;
/// Progress is checked this often; less movement than kStuckMetres asks for a new path.
constexpr float kProgressSeconds = 1.5f;
constexpr float kStuckMetres = 0.25f;
/// How far a goal may lie off the mesh, metres.
constexpr float kGoalSnapMetres = 2;
/// Look input: full deflection at this error, degrees; below kLookDeadDegrees nothing.
constexpr float kLookFullDegrees = 20;
constexpr float kLookDeadDegrees = 0.4f;
constexpr float kLookLeast = 0.05f;
/// Per-frame look at full deflection: mouse pixels, stick deflection, finger
/// pixels. The pixels are those of a frame at kLookTunedFps; at other rates a
/// hand moves the mouse or finger as far in a second, so a slow frame gets a
/// longer move (the stick is a rate the game applies per frame itself).
constexpr float kLookTunedFps = 40;
constexpr float kMouseLookPixels = 12;
constexpr float kStickLook = 0.8f;
constexpr float kStickLeast = 0.28f;
constexpr float kFingerLookPixels = 8;
constexpr float kStickFingerPixels = 160;
/// An enemy is fought within this range when nothing of the level hides its chest.
constexpr float kSightMetres = 30;
constexpr float kChestHeight = 1.3f;
/// ...and its shins, under a shield's plate.
constexpr float kUnderShieldHeight = 0.35f;
/// The fire is held while the view is this near the chest, degrees.
constexpr float kFireYawDegrees = 1.2f;
constexpr float kFirePitchDegrees = 2;
/// The fight is over when no living enemy has been in sight for this long.
constexpr float kQuietSeconds = 2.5f;
/// Control passes from a fallen member to the next living one 2 s after its
/// death; a fight whose whole team stays fallen longer than this is lost.
constexpr float kHandOverSeconds = 3;
/// An enemy this near, along the ground, is in the knife's reach (the game's is 1.5 m).
constexpr float kKnifeMetres = 1.3f;
/// Closer than this, on the ground, an enemy stands in the member's body.
constexpr float kInsideMetres = 0.6f;
constexpr int kMouseFire = 0;
constexpr int kMouseAim = 1;

bool Number(const RouteLine& line, size_t index, float& out, RouteContext& context) {
    if (index >= line.words.size() || !eng::text::ParseFloat(line.words[index], out)) {
        context.Fail(line, "expected a number as word " + std::to_string(index + 1));
        return false;
    }
    return true;
}

float DurationOr(const RouteLine& line, float fallback, RouteContext& context) {
    auto& w = line.words;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        float s = 0;
        if (w[i] == "for" && Number(line, i + 1, s, context)) return s;
    }
    return fallback;
}

float Wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

/// Compass angle of a direction in the left-handed frame: 0 along +z, 90 along +x.
float Yaw(Vec3 d) { return glm::degrees(std::atan2(d.x, d.z)); }
float Pitch(Vec3 d) { return glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))); }
float Ground(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
std::string Where(Vec3 p) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z); }

eng::Object* CameraObject() {
    eng::Camera* camera = game::LevelControl::playerCamera.get().Get();
    return camera ? &camera->object() : nullptr;
}

/// The look input for an error in degrees: nothing when near, at least a little otherwise.
float LookAmount(float error) {
    if (std::abs(error) < kLookDeadDegrees) return 0;
    float v = std::clamp(error / kLookFullDegrees, -1.0f, 1.0f);
    return std::copysign(std::max(std::abs(v), kLookLeast), v);
}

/// The route player's hands on one kind of input: what they hold, and the
/// look they give each frame.
class Hands {
public:
    explicit Hands(RouteContext& context) : context_(context), handPace_(context.driver.frameTime() * kLookTunedFps) {
        if (context.input == InputKind::Gamepad) EnsurePad(context);
    }
    ~Hands() { LetGo(); }

    void Forward(bool on) {
        if (on == forward_) return;
        forward_ = on;
        switch (context_.input) {
            case InputKind::Keyboard:
                Push(on ? InputEvent::KeyDown(eng::KeyCode::W) : InputEvent::KeyUp(eng::KeyCode::W));
                break;
            case InputKind::Gamepad: PadAxis(pad::kAxisLeftY, on ? 1.0f : 0.0f); break;
            case InputKind::Touch: TouchStick(on); break;
        }
    }

    /// Right and up in [-1, 1], for one frame: the view turns that way. The
    /// mouse reports a move up the screen as a negative y; a look up pitches
    /// the orbit camera down about the member, so the two signs cancel.
    void Look(float right, float up) {
        switch (context_.input) {
            case InputKind::Keyboard:
                if (right != 0 || up != 0)
                    Push(InputEvent::MouseMove(Vec2(640, 360), Vec2(right, up) * kMouseLookPixels * handPace_));
                break;
            case InputKind::Gamepad:
                PadAxis(pad::kAxisRightX, Stick(right));
                PadAxis(pad::kAxisRightY, Stick(up));
                break;
            case InputKind::Touch:
                if (right == 0 && up == 0) break;
                // The look area follows one finger: the one on the aim button, while it is down.
                if (aimFinger_) {
                    aimAt_ += Vec2(right, up) * kFingerLookPixels * handPace_;
                    Push(InputEvent::Touch(InputEventType::TouchMoved, aimFinger_, aimAt_));
                    break;
                }
                if (!lookFinger_) {
                    auto area = Rect(controls::kAimArea);
                    if (!area) break;
                    lookFinger_ = NextFinger();
                    lookAt_ = Point(*area, 0.25f, 0.6f);
                    lookHome_ = lookAt_;
                    Push(InputEvent::Touch(InputEventType::TouchBegan, lookFinger_, lookAt_));
                    break;
                }
                lookAt_ += Vec2(right, up) * kFingerLookPixels * handPace_;
                Push(InputEvent::Touch(InputEventType::TouchMoved, lookFinger_, lookAt_));
                // A long drag is lifted and laid down again, as a thumb would.
                if (glm::length(lookAt_ - lookHome_) > kStickFingerPixels) LiftLook();
                break;
        }
    }

    /// The gun raised; on touch the aim button fires too, while the finger stays.
    void Aim(bool on) {
        if (on == aim_) return;
        aim_ = on;
        switch (context_.input) {
            case InputKind::Keyboard: Push(InputEvent::MouseButton(kMouseAim, on)); break;
            case InputKind::Gamepad: PadAxis(pad::kAxisLeftTrigger, on ? 1.0f : 0.0f); break;
            case InputKind::Touch:
                if (on) {
                    LiftLook();
                    auto button = Rect(controls::kAimButton);
                    if (!button) break;
                    aimFinger_ = NextFinger();
                    aimAt_ = Point(*button, 0.5f, 0.5f);
                    Push(InputEvent::Touch(InputEventType::TouchBegan, aimFinger_, aimAt_));
                } else if (aimFinger_) {
                    Push(InputEvent::Touch(InputEventType::TouchEnded, aimFinger_, aimAt_));
                    aimFinger_ = 0;
                }
                break;
        }
    }

    /// The gun raised, and fired while `fire`. On touch one finger on the aim
    /// button does both, so it comes down only to fire; each time it does, an
    /// enemy in the knife's reach is stabbed instead.
    void AimAndFire(bool fire) {
        if (context_.input == InputKind::Touch) return Aim(fire);
        Aim(true);
        Fire(fire);
    }

    void Fire(bool on) {
        if (on == fire_) return;
        fire_ = on;
        switch (context_.input) {
            case InputKind::Keyboard: Push(InputEvent::MouseButton(kMouseFire, on)); break;
            case InputKind::Gamepad: PadAxis(pad::kAxisRightTrigger, on ? 1.0f : 0.0f); break;
            case InputKind::Touch: break;  // the aim button's finger fires
        }
    }

    /// A scripted camera move lets go of the on-screen stick while the finger
    /// stays down: a held-up walk lays the finger down again.
    void Regrip() {
        if (context_.input != InputKind::Touch || !forward_) return;
        Forward(false);
        Forward(true);
    }

    void LetGo() {
        Forward(false);
        Fire(false);
        Aim(false);
        if (context_.input == InputKind::Gamepad) Look(0, 0);
        LiftLook();
    }

private:
    /// A deflection past the stick's dead zone for any look at all.
    static float Stick(float v) {
        if (v == 0) return 0;
        return std::copysign(kStickLeast + (kStickLook - kStickLeast) * std::abs(v), v);
    }

    std::optional<eng::Rect> Rect(const char* path) {
        static const RouteLine nowhere{"hands", 0, {}};
        return ControlRect(path, nowhere, context_);
    }

    void TouchStick(bool on) {
        if (on) {
            auto area = Rect(controls::kJoystickArea);
            if (!area) return;
            stickFinger_ = NextFinger();
            Vec2 start = Point(*area, 0.5f, 0.45f);
            stickAt_ = start + Vec2(0, kStickFingerPixels);
            Push(InputEvent::Touch(InputEventType::TouchBegan, stickFinger_, start));
            context_.driver.Frames(1);
            Push(InputEvent::Touch(InputEventType::TouchMoved, stickFinger_, stickAt_));
        } else if (stickFinger_) {
            Push(InputEvent::Touch(InputEventType::TouchEnded, stickFinger_, stickAt_));
            stickFinger_ = 0;
        }
    }

    void LiftLook() {
        if (!lookFinger_) return;
        Push(InputEvent::Touch(InputEventType::TouchEnded, lookFinger_, lookAt_));
        lookFinger_ = 0;
    }

    RouteContext& context_;
    /// How many frames at kLookTunedFps one frame of this run lasts.
    float handPace_ = 1;
    bool forward_ = false, aim_ = false, fire_ = false;
    std::int64_t stickFinger_ = 0, lookFinger_ = 0, aimFinger_ = 0;
    Vec2 stickAt_{0}, lookAt_{0}, lookHome_{0}, aimAt_{0};
};

// ------------------------------------------------------------------ walk

std::optional<Vec3> Goal(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() >= 3 && w[1] == "to" && !w[2].empty() && w[2][0] == '/') {
        eng::Object* target = FindObject(w[2]);
        if (!target) {
            context.Fail(line, "no object at '" + w[2] + "'");
            return std::nullopt;
        }
        return target->position();
    }
    Vec3 at(0);
    if (w.size() < 5 || w[1] != "to") {
        context.Fail(line, "walk to X Y Z | walk to /PATH [for SECONDS]");
        return std::nullopt;
    }
    for (int i = 0; i < 3; ++i)
        if (!Number(line, 2 + i, at[i], context)) return std::nullopt;
    return at;
}

bool PlanPath(Vec3 from, Vec3 to, eng::NavPath& path) {
    eng::NavMeshHit start, end;
    if (!eng::NavMesh::SamplePosition(from, kGoalSnapMetres, start)) return false;
    if (!eng::NavMesh::SamplePosition(to, kGoalSnapMetres, end)) return false;
    return eng::NavMesh::CalculatePath(start.position, end.position, eng::NavMesh::kAllAreas, path) &&
           path.corners.size() >= 2;
}

void Walk(const RouteLine& line, RouteContext& context) {
    auto goal = Goal(line, context);
    if (!goal) return;
    const float seconds = DurationOr(line, kDefaultWalkSeconds, context);
    eng::Object* member = ControlledMember();
    if (!member || !CameraObject()) return context.Fail(line, "no controlled member and camera to walk with");
    eng::NavPath path;
    if (!PlanPath(member->position(), *goal, path))
        return context.Fail(line,
                            "the navigation mesh has no way from " + Where(member->position()) + " to " + Where(*goal));

    Hands hands(context);
    size_t corner = 1;
    const int frames = static_cast<int>(seconds / context.driver.frameTime());
    const int progressFrames = static_cast<int>(kProgressSeconds / context.driver.frameTime());
    Vec3 lastCheck = member->position();
    for (int frame = 0; frame < frames; ++frame) {
        member = ControlledMember();
        eng::Object* camera = CameraObject();
        if (!member || !camera) break;
        const Vec3 at = member->position();
        if (Ground(at, *goal) < kArriveMetres && std::abs(at.y - goal->y) < kArriveHeight) return;
        while (corner + 1 < path.corners.size() && Ground(at, path.corners[corner]) < kCornerMetres) ++corner;
        const Vec3 next = corner + 1 < path.corners.size() ? path.corners[corner] : *goal;
        const float error = Wrap(Yaw(next - at) - Yaw(camera->forward()));
        const bool nearGoal = Ground(at, *goal) < kNearGoalMetres;
        hands.Forward(std::abs(error) < (nearGoal ? kNearGoalConeDegrees : kWalkConeDegrees));
        hands.Look(LookAmount(error), LookAmount(-Pitch(camera->forward())) * 0.5f);
        context.driver.Frames(1);
        if (frame % progressFrames == progressFrames - 1) {
            // Held up (by a crate corner, a member of the team): ask the way anew from here.
            if (Ground(member->position(), lastCheck) < kStuckMetres) {
                if (PlanPath(member->position(), *goal, path)) corner = 1;
                hands.Regrip();
            }
            lastCheck = member->position();
        }
    }
    hands.LetGo();
    context.driver.Frames(1);
    Vec3 at = member ? member->position() : Vec3(0);
    context.Fail(line, fmt::format("stuck at {} after {:.0f} s, {:.1f} m short of {}", Where(at), seconds,
                                   Ground(at, *goal), Where(*goal)));
}

// ----------------------------------------------------------------- fight

bool Alive(const eng::Object& enemy) {
    auto* health = enemy.GetComponent<game::MainDamageReciever>();
    return enemy.layer == eng::Layers::kEnemyRoot && health && !health->dead;
}

bool Fallen(const eng::Object& member) {
    auto* health = member.GetComponent<game::PlayerDamageReciever>();
    return health && health->dead;
}

/// Every member of the team has fallen: none is left to take over or to
/// revive the others.
bool TeamFallen(const eng::Object& controlled) {
    auto* level = eng::World::Get().FindObjectOfType<game::LevelControl>();
    if (!level || level->characterTeam.empty()) return Fallen(controlled);
    return std::all_of(level->characterTeam.begin(), level->characterTeam.end(),
                       [](const eng::Ref<eng::Object>& member) { return !member || Fallen(*member); });
}

/// The nearest living enemy whose chest the camera sees.
eng::Object* NearestInSight(Vec3 eye, Vec3 from) {
    eng::Object* best = nullptr;
    float bestDistance = kSightMetres;
    for (game::ProtoEnemy* brain : eng::World::Get().FindObjectsOfType<game::ProtoEnemy>()) {
        eng::Object& enemy = brain->object();
        if (!enemy.activeInHierarchy() || !Alive(enemy)) continue;
        const Vec3 chest = enemy.position() + Vec3(0, kChestHeight, 0);
        const float distance = glm::distance(from, chest);
        if (distance >= bestDistance) continue;
        if (eng::Physics::Linecast(eye, chest, eng::Layers::Mask(eng::Layers::kLevel))) continue;
        best = &enemy;
        bestDistance = distance;
    }
    return best;
}

game::ProtoWeapon* HeldGun() {
    eng::Object* member = ControlledMember();
    auto* weapons = member ? member->GetComponent<game::WeaponController>() : nullptr;
    return weapons ? weapons->currentWeaponScript.Get() : nullptr;
}

/// What the held gun's shot from the camera holder along this direction,
/// without its spread, meets first.
const eng::Object* FirstStruck(Vec3 direction, const game::ProtoWeapon& gun) {
    eng::Object* holder = game::MotorMotionInput::cameraHolder.get().Get();
    if (!holder) return nullptr;
    std::vector<eng::RaycastHit> hits = eng::Physics::RaycastAll(holder->position(), direction, gun.maxDistance,
                                                                 static_cast<uint32_t>(gun.shootLayerMask));
    std::erase_if(hits, [](const eng::RaycastHit& h) { return game::TeamMember::Owns(*h.collider); });
    auto nearest = std::min_element(hits.begin(), hits.end(), [](const eng::RaycastHit& a, const eng::RaycastHit& b) {
        return a.distance < b.distance;
    });
    return nearest == hits.end() ? nullptr : nearest->object();
}

/// A part of this enemy's shield: its guard stops the round.
bool OnShield(const eng::Object& struck, const eng::Object& enemy) {
    for (const eng::Object* part = &struck; part && part != &enemy; part = part->parent())
        if (part->GetComponent<game::Shield>()) return true;
    return false;
}

/// Whether the shot along the view would meet this enemy's body first: the
/// cross is on it. Near at hand the enemy fills far more of the view than the
/// aim's few degrees.
bool CrossOn(const eng::Object& enemy, const game::ProtoWeapon& gun) {
    eng::Object* holder = game::MotorMotionInput::cameraHolder.get().Get();
    const eng::Object* struck = holder ? FirstStruck(holder->forward(), gun) : nullptr;
    return struck && (struck == &enemy || struck->IsChildOf(&enemy)) && !OnShield(*struck, enemy);
}

/// Where on the enemy to aim, metres above its root: the chest, or under the
/// plate when a shield covers the chest, as a player would.
float AimHeight(const eng::Object& enemy, const game::ProtoWeapon* gun) {
    eng::Object* holder = game::MotorMotionInput::cameraHolder.get().Get();
    if (!gun || !holder) return kChestHeight;
    const Vec3 chest = enemy.position() + Vec3(0, kChestHeight, 0);
    const eng::Object* struck = FirstStruck(chest - holder->position(), *gun);
    return struck && OnShield(*struck, enemy) ? kUnderShieldHeight : kChestHeight;
}

/// Another route verb, played as part of this line.
void RunStep(std::vector<std::string> words, const RouteLine& line, RouteContext& context) {
    const StepHandler* handler = RouteSteps::Find(words[0]);
    if (!handler) return context.Fail(line, "no route verb '" + words[0] + "'");
    RouteLine step = line;
    step.words = std::move(words);
    (*handler)(step, context);
}

/// The check of "fight until PATH OP VALUE" (or of a checking verb's line,
/// "fight until enemy CrushGuy dead == true"): whether it holds, failing the
/// line when it can't be read.
bool FightIsOver(const std::vector<std::string>& check, const RouteLine& line, RouteContext& context) {
    if (check.size() > 3 && RouteSteps::Find(check[0])) {
        const auto holds = CheckHolds(check, line, context);
        return !holds || *holds;
    }
    std::string problem;
    const auto holds = Holds(check[0], check[1], check[2], problem);
    if (!holds) context.Fail(line, problem);
    return !holds || *holds;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

void Fight(const RouteLine& line, RouteContext& context) {
    std::vector<std::string> check;  // fight through the lulls until it holds
    if (line.words.size() >= 5 && line.words[1] == "until") {
        auto end = line.words.end();
        if (line.words.size() >= 7 && line.words[line.words.size() - 2] == "for") end -= 2;
        check.assign(line.words.begin() + 2, end);
    }
    const float seconds = DurationOr(line, kDefaultFightSeconds, context);
    const int frames = static_cast<int>(seconds / context.driver.frameTime());
    const int quietFrames = static_cast<int>(kQuietSeconds / context.driver.frameTime());
    const int handOverFrames = static_cast<int>(kHandOverSeconds / context.driver.frameTime());
    Hands hands(context);
    int quiet = 0, fallen = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (!check.empty() && FightIsOver(check, line, context)) return;
        eng::Object* member = ControlledMember();
        eng::Object* camera = CameraObject();
        if (!member || !camera) return context.Fail(line, "no controlled member and camera to fight with");
        fallen = TeamFallen(*member) ? fallen + 1 : 0;
        if (fallen > handOverFrames)
            return context.Fail(line, fmt::format("the team fell, the member under control at {}, after {:.0f} s",
                                                  Where(member->position()), frame * context.driver.frameTime()));
        eng::Object* enemy = NearestInSight(camera->position(), member->position());
        if (!enemy) {
            hands.Fire(false);
            hands.Aim(false);
            hands.Look(0, 0);
            context.driver.Frames(1);
            if (++quiet >= quietFrames && check.empty()) return;
            continue;
        }
        quiet = 0;
        if (Ground(member->position(), enemy->position()) < kInsideMetres) {
            // An enemy that stands in the member's own body (one that leapt
            // onto it) is out of the shots' way: the knife.
            hands.LetGo();
            RunStep({"stab"}, line, context);
            continue;
        }
        game::ProtoWeapon* gun = HeldGun();
        if (gun && gun->bulletsInMag <= 0 && !gun->reloading) {
            hands.LetGo();
            if (gun->GetAmmoCount() > 0) {
                // A tap on the weapon button reloads.
                PressWithInput(eng::KeyCode::R, pad::kButtonX, controls::kWeaponButton, line, context);
            } else if (Ground(member->position(), enemy->position()) < kKnifeMetres) {
                // Nothing left to load and the enemy at arm's length: the knife.
                RunStep({"stab"}, line, context);
            } else {
                // Nothing left to load: the next weapon.
                RunStep({"next", "weapon"}, line, context);
            }
            continue;
        }
        const Vec3 to = enemy->position() + Vec3(0, AimHeight(*enemy, gun), 0) - camera->position();
        const float yaw = Wrap(Yaw(to) - Yaw(camera->forward()));
        const float pitch = Pitch(to) - Pitch(camera->forward());
        hands.AimAndFire((std::abs(yaw) < kFireYawDegrees && std::abs(pitch) < kFirePitchDegrees) ||
                         (gun && CrossOn(*enemy, *gun)));
        hands.Look(LookAmount(yaw), LookAmount(pitch));
        context.driver.Frames(1);
    }
    hands.LetGo();
    context.driver.Frames(1);
    if (!check.empty()) {
        if (context.failures.empty() && !FightIsOver(check, line, context))
            context.Fail(line, fmt::format("{} still does not hold after {:.0f} s", Joined(check), seconds));
        return;
    }
    eng::Object* camera = CameraObject();
    eng::Object* member = ControlledMember();
    eng::Object* standing = camera && member ? NearestInSight(camera->position(), member->position()) : nullptr;
    if (standing)
        context.Fail(line, fmt::format("an enemy in sight still stands after {:.0f} s: {} at {}", seconds,
                                       standing->Path(), Where(standing->position())));
}

// ----------------------------------------------------------- use, restart

void Use(const RouteLine& line, RouteContext& context) {
    PressWithInput(eng::KeyCode::E, pad::kButtonA, controls::kActionButton, line, context);
}

void Restart(const RouteLine& line, RouteContext& context) {
    if (!context.driver.Restart()) return context.Fail(line, "the game did not start again");
    context.driver.Frames(1);
}

}  // namespace

KV_ROUTE_STEP(Walk, "walk", Walk);
KV_ROUTE_STEP(Fight, "fight", Fight);
KV_ROUTE_STEP(Use, "use", Use);
KV_ROUTE_STEP(Restart, "restart", Restart);

}  // namespace playtest
