/*
 * Has a team member play a clip at the point and opens the cell door when the action ends.
 * StartAction picks the actor and keeps it in actor_, because EndAction gets no argument and must
 * release that same member. The point then switches itself off.
 */
#include "missions/actions/OpenCellDoorAction.h"

#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/runtime/LevelControl.h"
#include "missions/doors/CellDoor.h"

namespace game {

COMPONENT(OpenCellDoorAction, Component) {
    FIELD(actionAnimation);
    FIELD(cellDoor);
    MESSAGE(StartAction);
    MESSAGE(EndAction);
}

namespace {
constexpr float kActionFade = 0.1f;   // seconds of blend into the clip
constexpr float kTurnSeconds = 0.3f;  // the actor turns to the point this long
}  // namespace

PlayerStateMachine* OpenCellDoorAction::ChooseActor(Object* owner) const {
    PlayerStateMachine* leader = LevelControl::playerStateMachine.get().Get();
    auto* leaderDamage = leader ? leader->object().GetComponent<PlayerDamageReciever>() : nullptr;
    // A leader without a damage component counts as living; only a missing leader or a set dead
    // flag passes the action to the presser.
    bool leaderDead = !leader || (leaderDamage && leaderDamage->dead);
    if (!leaderDead) return leader;
    // A dead leader cannot act; the member at the door does.
    return owner ? owner->GetComponent<PlayerStateMachine>() : nullptr;
}

void OpenCellDoorAction::StartAction(Object* owner) {
    actor_ = ChooseActor(owner);
    if (!actor_) {
        Log::Warning("{}: no living member can open the cell door", object().Path());
        return;
    }
    // Without a clip the action still runs, with a length of 0.
    float length = actionAnimation ? actionAnimation->length : 0;
    actor_->ExternalAction(actionAnimation, length, kActionFade, &object(), true);
    Vec3 from = owner ? owner->position() : actor_->object().position();
    Vec3 look = object().position() - from;
    // Dropping the height keeps the turn level. The length test below skips a zero vector, which
    // cannot be normalised.
    look.y = 0;
    if (glm::length(look) > 0) actor_->RotateToOverTime(math::LookRotation(glm::normalize(look)), kTurnSeconds);
}

void OpenCellDoorAction::EndAction() {
    // A missing door is only logged, so the actor is still released and the point still goes off.
    if (cellDoor)
        cellDoor->OpenDoor();
    else
        Log::Warning("{}: OpenCellDoorAction has no cellDoor", object().Path());
    if (actor_) actor_->EndExternalAction(true);
    object().SetActive(false);
}

}  // namespace game
