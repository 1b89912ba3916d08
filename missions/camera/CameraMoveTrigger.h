#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace eng {
class Collider;
}

namespace game {

/// Shows the player a place: takes the camera from the controlled member,
/// flies it to a target, holds it and flies it back, with controls and HUD
/// off meanwhile. Offers the skip button, can add a note once the move is
/// over, and calls its chain once, at the start or after a delay.
class CameraMoveTrigger : public ProtoMissionTrigger {
public:
    /// Below this the chain is called at once rather than scheduled.
    static constexpr float kMinActivationDelay = 0.2f;

    /// The camera's target position and rotation; must outlive the move.
    Ref<Object> destinationObj;
    float moveTime = 5;  // seconds of each flight, there and back
    float holdTime = 3;  // seconds at the target
    bool canSkip = true;
    float activationDelay = 0;  // seconds before the chain call
    /// Note added to the pause menu when the move is over; none when empty.
    std::string messageCode;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    Timer skipTimer;
    /// The skip button is shown.
    bool needToSkip = false;
    /// Seconds of the whole move, fixed at creation: both flights and the hold.
    float overallTime = 0;
    /// The chain has been called or scheduled.
    bool actionWasDone = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    void Skip() override;

    /// Starts the move without touching the collider (a chain's call).
    virtual void ManualMove();
    virtual void DelayedActivation();
    virtual void Note();

private:
    void StartMove();
    void CallChainOnce();
};

}  // namespace game
