#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"
#include "missions/cutscenes/ActorMuzzle.h"

#include <vector>

namespace game {

/// The effects that the actors' clips fire by event: a short muzzle flash
/// with its light, and blood spilled at set places.
class CutsceneEffects : public Component {
public:
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr float kBloodSeconds = 1;
    static constexpr const char* kBloodTemplate = "Prefabs/Particles/BloodOrigin";

    std::vector<ActorMuzzle> actorMuzzles;
    /// The actor whose flash was lit last.
    int lastActor = 0;
    eng::Prefab bloodSplash;
    std::vector<Ref<Object>> bloodPositions;

    void OnStart() override;
    virtual void TurnLightOn(int i);
    virtual void TurnLightOff();
    virtual void GenerateBlood(int i);

private:
    /// A flash is showing and its switch-off is pending.
    bool flashShowing_ = false;
    void ShowFlash(int i, bool shown);
    bool HasActor(int i) const;
};

}  // namespace game
