#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/flow/MissionKinds.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class LevelControl;
class MissionControl;
class PlayerStateMachine;

/// Performs one step of the running objective (end the mission, go to an
/// objective point, place or remove a marker), optionally after a team member
/// plays an animation or says a line, then runs its activation lists and chain.
class MissionTrigger : public ProtoMissionTrigger {
public:
    static constexpr float kActionFadeSeconds = 0.1f;
    static constexpr float kActorTurnSeconds = 0.3f;

    actionType action = actionType::none;
    /// The objective point for nextObjective; 0 means the next point.
    int goToObjectiveId = 0;
    std::string markerName = "ObjectiveMarker";
    Ref<Object> markerTarget;
    Ref<Object> activateAfterMarkersDone;
    std::vector<Ref<Object>> activateAfterAction;
    std::vector<Ref<Object>> deactivateAfterAction;
    characters actorId = characters::currentPlayer;
    ClipPtr actionAnimation;
    std::string voiceMessageCode;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    Ref<Collider> thisCollider;
    /// The mission control on the root of the trigger's hierarchy.
    Ref<MissionControl> missionControl;
    Ref<LevelControl> levelControl;
    Ref<PlayerStateMachine> stateMachine;

    void OnStart() override;
    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    void EndAction() override;
    /// The actor's action was cancelled (it died or was taken away): contacts count again.
    virtual void CancelAction();
    virtual void ActivateAndDeactivate();

private:
    /// The references of the start step, taken when a chain calls in before it ran.
    void TakeReferences();
    Object* FindActor() const;
    void ObjectiveStep();

    bool referencesTaken_ = false;
    bool contacted_ = false;
};

}  // namespace game
