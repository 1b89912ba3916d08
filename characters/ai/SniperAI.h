#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class AudioSource;
}

namespace game {

/// A friendly marksman that a mission places: it stays where it stands, and
/// every few seconds fires one long shot with a little spread at the nearest
/// enemy in sight and in range, turning its visible figure toward the shot.
/// It has no health of its own.
class SniperAI : public Component {
public:
    Ref<Object> targetObject;
    Action weaponAction;
    /// Time since the last shot; it counts from the game's start, so the first shot may come at once.
    Timer actionTimer;
    int enemies = 8192;  // layer 13, live enemy roots
    int level = Layers::kLevelMask;
    /// Direction of the last shot.
    Quat newRot{1, 0, 0, 0};
    float attackDistance = 40;  // metres
    float viewDistance = 100;   // metres
    /// Spread of a shot: sideways either way up to this, downward up to twice it (metres at the aim's end).
    float disaccuracy = 0.5f;
    float damage = 100;
    float pushForce = 50;
    float fireRate = 2;  // seconds between shots
    Ref<AudioSource> audSource;
    Prefab particles;
    /// The visible figure; may be absent.
    Ref<Object> figure;

    SniperAI();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    virtual void Wait();
    virtual void SearchForEnemies();
    virtual bool InStraightView();
    virtual bool InAttackAngle();
    virtual bool InAttackRadius();
    virtual void BotAttack();
};

}  // namespace game
