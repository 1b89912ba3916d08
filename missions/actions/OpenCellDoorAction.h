#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

class CellDoor;
class PlayerStateMachine;

/// An action point by itself that opens a cell door once its clip has played.
/// The leader (team member 0) acts, turned towards the point, whoever
/// pressed; when the leader lies dead, the member who pressed acts instead.
class OpenCellDoorAction : public Component {
public:
    ClipPtr actionAnimation;
    /// The cell door it opens when the clip ends.
    Ref<CellDoor> cellDoor;

    virtual void StartAction(Object* owner);
    virtual void EndAction();

private:
    PlayerStateMachine* ChooseActor(Object* owner) const;
    Ref<PlayerStateMachine> actor_;
};

}  // namespace game
