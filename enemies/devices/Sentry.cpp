/*
 * Runs a turret as a small state machine: OnFrame calls currentAction, which moves from
 * CheckForEnemies to RotateToTargetOverTime, then to TrackEnemy, and back to the sweep when
 * FoundEnemy fails. The states share targetObject, which FoundEnemy writes and the aiming and
 * firing code reads. Hits and stabs arrive apart from this cycle as messages and meet in
 * TakeDamage, which ends in Kill.
 */
#include "enemies/devices/Sentry.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "level/common/Noise.h"

namespace game {

COMPONENT(Sentry, Component) {
    FIELD(currentEnemies);
    FIELD(viewDistance);
    FIELD(viewAngle);
    FIELD(rotateMaxAngle);
    FIELD(rotateSpeed);
    FIELD(rotateSide);
    FIELD(disaccuracy);
    FIELD(loudRadius);
    FIELD(damage);
    FIELD(fireRate);
    FIELD(explosion);
    FIELD(sparks);
    FIELD(weaponSound);
    FIELD(reprogrammed);
    FIELD(allEnemiesTags);
    FIELD(onlyBotTags);
    FIELD(health);
    MESSAGE(GetDamage);
    MESSAGE(BackStab);
    MESSAGE(FrontStab);
    MESSAGE(TurnLightOff);
}

namespace {
constexpr Color kHostileLight{1, 0.1f, 0.05f, 1};
constexpr Color kFriendlyLight{0.1f, 1, 0.2f, 1};
}  // namespace

Sentry::Sentry() { currentAction = ACTION(CheckForEnemies); }

void Sentry::OnStart() {
    AssignTransforms();
    AssignEnemies();
}

void Sentry::AssignTransforms() {
    yAxis = object().Find(kYawPivotPath);
    if (!yAxis) {
        Log::Error("{}: the turret has no \"{}\"", object().Path(), kYawPivotPath);
        // An empty action makes OnFrame do nothing, so a turret without its pivots stands idle but
        // can still be damaged.
        currentAction = Action();
        return;
    }
    xAxis = yAxis->Find(kBarrelPivotName);
    if (!xAxis) {
        Log::Error("{}: the turret has no \"{}/{}\"", object().Path(), kYawPivotPath, kBarrelPivotName);
        currentAction = Action();
        return;
    }
    if (Object* m = xAxis->Find("Muzzle")) muzzle = m->GetComponent<MeshRenderer>();
    if (Object* f = xAxis->Find("Flash")) flash = f->GetComponent<Light>();
    if (Object* r = xAxis->Find("Redlight")) redLight = r->GetComponent<Light>();
    sound = GetComponent<AudioSource>();
    rotateTimer = Timer{};
}

// Reads reprogrammed once and derives the target tags, light and own tag from it, so a later
// change of the flag needs another call.
void Sentry::AssignEnemies() {
    enemyTags = reprogrammed ? onlyBotTags : allEnemiesTags;
    if (enemyTags.size() < 2)
        Log::Warning("{}: the turret's target tags need two entries, it has {}", object().Path(), enemyTags.size());
    if (redLight) redLight->color = reprogrammed ? kFriendlyLight : kHostileLight;
    object().tag = reprogrammed ? "EveryonesEnemy" : "Swat";
}

void Sentry::OnFrame() {
    if (currentAction) currentAction();
}

Vec3 Sentry::AimAxis() const { return xAxis ? -xAxis->up() : object().forward(); }

// ------------------------------------------------------------- the idle sweep

void Sentry::CheckForEnemies() {
    RotateTurret();
    if (FoundEnemy()) {
        // The turn time must be worked out from the pose at this moment, before the timer starts
        // and the next state begins to move the head.
        CalculateRotationTime();
        currentAction = ACTION(RotateToTargetOverTime);
        rotateTimer.Reset();
    }
}

void Sentry::RotateTurret() {
    if (!yAxis) return;
    float step = rotateSpeed * Time::delta;
    float yaw = math::EulerAngles(yAxis->rotation()).y;
    if (rotateSide == 1) {
        yAxis->SetRotation(math::WithYaw(yAxis->rotation(), yaw + step));
        // An angle of 90 is the middle of the swing. With rotateMaxAngle 50 the head turns back
        // below 40 and above 140. Each direction tests only its own limit, so overshooting by a
        // step does not flip it again at once.
        if (math::Angle(object().right(), -yAxis->up()) < 90 - rotateMaxAngle) rotateSide = 0;
    } else if (rotateSide == 0) {
        yAxis->SetRotation(math::WithYaw(yAxis->rotation(), yaw - step));
        if (math::Angle(object().right(), -yAxis->up()) > 90 + rotateMaxAngle) rotateSide = 1;
    }
}

// ------------------------------------------------------------- finding a target

bool Sentry::IsTargetTag(const std::string& tag) const {
    // A reprogrammed turret carries this tag itself, which makes it a target for other turrets
    // whose layer mask covers it.
    if (tag == "EveryonesEnemy") return true;
    for (size_t i = 0; i < enemyTags.size() && i < 2; ++i)
        if (tag == enemyTags[i]) return true;
    return false;
}

// When this returns true, the target is in targetObject and passed the range, line and angle
// tests.
bool Sentry::FoundEnemy() {
    if (!xAxis) return false;
    Vec3 eye = xAxis->position();
    float best = viewDistance;
    for (Collider* collider : Physics::OverlapSphere(eye, viewDistance, static_cast<uint32_t>(currentEnemies))) {
        Object& candidate = collider->object();
        if (&candidate == &object() || !IsTargetTag(candidate.tag)) continue;
        float distance = math::Distance(candidate.position(), eye);
        // Range is measured to the candidate's origin, so a collider that touches the sphere is
        // still passed over if its origin lies at viewDistance or beyond.
        if (distance >= best) continue;
        targetObject = &candidate;
        best = distance;
        if (Physics::Linecast(candidate.position(), eye, Layers::kLevelMask)) continue;
        if (InViewAngle(targetObject)) return true;
        targetObject = Ref<Object>();
        return false;
    }
    return false;
}

bool Sentry::InViewAngle(Ref<Object> enemyToSee) {
    if (!enemyToSee || !xAxis) return false;
    // viewAngle is measured from the axis to one side, so 60 gives a cone 120 degrees wide.
    return math::Angle(AimAxis(), enemyToSee->position() - xAxis->position()) < viewAngle;
}

// ------------------------------------------------------------- turning and tracking

void Sentry::AimAtTarget() {
    relativePos = targetObject->position() + Vec3(0, kAimHeight, 0) - xAxis->position();
    lookToRot = math::LookRotation(relativePos, Vec3(0, 1, 0));
}

void Sentry::CalculateRotationTime() {
    if (!targetObject || !xAxis || !yAxis) return;
    AimAtTarget();
    lastRotation = yAxis->rotation();
    float angle = math::Angle(relativePos, AimAxis());
    // The time is proportional to the angle: 90 degrees take 5 / (360 / 90) = 1.25 s. A zero angle
    // would divide by zero, so it gets no turn time.
    rotationTime = angle > 0 ? kFullTurnSeconds / (360 / angle) : 0;
}

void Sentry::TurnYawToward(const Quat& from, const Quat& to, float t) {
    // The look rotation also tilts up or down toward the target; only its yaw is passed on to the
    // pivot.
    float yaw = math::EulerAngles(math::Lerp(from, to, t)).y;
    yAxis->SetRotation(math::WithYaw(yAxis->rotation(), yaw));
}

void Sentry::RotateToTargetOverTime() {
    // The turn heads for the rotation stored when the target was found, not for where the target
    // is now; TrackEnemy makes up the difference. A zero rotationTime counts as finished.
    float t = rotationTime > 0 ? rotateTimer.Seconds() / rotationTime : 1;
    if (t >= 1) {
        currentAction = ACTION(TrackEnemy);
        return;
    }
    if (yAxis) TurnYawToward(lastRotation, lookToRot, t);
}

void Sentry::TrackEnemy() {
    if (!FoundEnemy()) currentAction = ACTION(CheckForEnemies);
    RotateAxisToEnemy();
    // fireRate is the pause between shots in seconds: 0.05 allows at most 20 shots a second, and
    // never more than one per frame.
    if (static_cast<float>(Time::time) - lastShotTime > fireRate) Fire(AimAxis());
}

void Sentry::RotateAxisToEnemy() {
    if (!targetObject || !xAxis || !yAxis) return;
    AimAtTarget();
    // Covers a share of the remaining angle each frame, so the head slows as it closes in: at a
    // delta of 0.02 s the share is 5 * 0.02 = 0.1.
    TurnYawToward(yAxis->rotation(), lookToRot, kTrackRate * Time::delta);
}

// ------------------------------------------------------------- the shot

void Sentry::Fire(Vec3 aimDirection) {
    Vec3 from = object().position() + object().up();
    RaycastHit hit;
    if (Physics::Raycast(from, aimDirection, hit, viewDistance + kExtraReach, kShotMask) && targetObject) {
        DamageParams shot(&object(), hit.point, kShotPush, damage);
        targetObject->SendMessage("GetDamage", Value::Record(shot));
    }
    // From here on a miss counts like a hit: it makes noise, flashes and starts the pause before
    // the next shot.
    LoudSphere();
    TurnLightOn();
    if (sound && weaponSound) sound->PlayOneShot(weaponSound);
    lastShotTime = static_cast<float>(Time::time);
}

void Sentry::TurnLightOn() {
    // Drops the pending switch-off of the previous shot, which would otherwise cut this flash
    // short.
    CancelCalls();
    if (flash) flash->SetEnabled(true);
    if (muzzle) {
        Object& mesh = muzzle->object();
        Vec3 euler = mesh.localEulerAngles();
        // A random roll keeps successive muzzle flashes from looking the same.
        euler.z = static_cast<float>(Random::Range(0, 360));
        mesh.SetLocalEulerAngles(euler);
        muzzle->SetEnabled(true);
    }
    CallAfter(kFlashSeconds, ACTION(TurnLightOff));
}

void Sentry::TurnLightOff() {
    if (flash) flash->SetEnabled(false);
    if (muzzle) muzzle->SetEnabled(false);
}

void Sentry::LoudSphere() { MakeNoise(object(), 1, loudRadius); }

// ------------------------------------------------------------- damage

void Sentry::Spawn(const Prefab& effect, Vec3 at) {
    if (!effect) return;
    Destroy(World::Get().Instantiate(*effect, at, Quat(1, 0, 0, 0)), kEffectLifetime);
}

void Sentry::TakeDamage(float amount) {
    // A wreck explodes once.
    if (health <= 0) return;
    // Health is whole, and the cast drops the fraction left after each hit: 100 - 0.5 becomes 99,
    // so even a small hit costs a full point.
    health = static_cast<int>(static_cast<float>(health) - amount);
    if (health <= 0) Kill();
}

void Sentry::GetDamage(DamageParams hit) {
    Object* shooter = hit.shootSource.Get();
    // Fire from the turret's own side is dropped before any sparks; a hit without a shooter goes
    // through.
    if (shooter && shooter->tag == object().root()->tag) return;
    Spawn(sparks, hit.hitPoint);
    TakeDamage(hit.damage);
}

// Stabs skip the side check and ignore who made them. From 100 health, four back stabs or ten
// front stabs destroy the turret.
void Sentry::BackStab(Ref<Object>) {
    Spawn(sparks, xAxis ? xAxis->position() : object().position());
    TakeDamage(kBackStabDamage);
}

void Sentry::FrontStab(Ref<Object>) {
    Spawn(sparks, xAxis ? xAxis->position() : object().position());
    TakeDamage(kFrontStabDamage);
}

void Sentry::Kill() {
    Spawn(explosion, xAxis ? xAxis->position() : object().position());
    // The turret vanishes and stops acting at once, while the object itself lives on until the
    // delayed Destroy.
    object().SetActive(false);
    Destroy(&object(), kWreckLifetime);
    LoudSphere();
}

}  // namespace game
