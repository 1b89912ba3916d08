#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// The base of every trigger and action that can stand in a chain. A call of
/// MakeAction runs at once and to its end, so a chain of immediate links is
/// done within the caller's call; all four operations are empty here.
class ProtoMissionTrigger : public Component {
public:
    virtual void MakeAction() {}
    /// The answer of a member's state machine when a scripted animation ends.
    virtual void EndAction() {}
    /// The in-game interface's skip button.
    virtual void Skip() {}
    virtual void RevertAction() {}
};

}  // namespace game
