/*
 * Carries an action point from a press to its completion or cancel. StartAction filters the press,
 * then QuickAction or LongAction takes the member through TakeMember and hands the clip to its
 * state machine. While the action runs, OnFrame draws the progress and slides the member.
 * EndAction and CancelAction both release the member and restore the idle text, but only a
 * completed action reaches the action object's main message and the chain. The member references
 * outlive the action, so actionStarted tells whether one is running.
 */
#include "missions/actions/UniversalActionTrigger.h"

#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/Texture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/objects/Description.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(UniversalActionTrigger, Component) {
    FIELD(playerId);
    FIELD(actionAnimation);
    FIELD(hideWeapon);
    FIELD(actionTime);
    FIELD(actionTimeFromAnimation);
    FIELD(canCancel);
    FIELD(switchPlayer);
    FIELD(actionObject);
    FIELD(actionName);
    FIELD(defaultActionName);
    FIELD(preActionName);
    FIELD(cancelActionName);
    FIELD(disableAfterUse);
    FIELD(stayPosition);
    FIELD(team);
    FIELD(cancelText);
    FIELD(activateMissionTrigger);
    MESSAGE(StartAction);
    MESSAGE(QuickAction);
    MESSAGE(LongAction);
    MESSAGE(EndAction);
    MESSAGE(CancelAction);
    MESSAGE(CancelCurrAction);
    MESSAGE(BotQuickAction);
    MESSAGE(BotLongAction);
    MESSAGE(ShowUp);
    MESSAGE(Hide);
}

namespace {

constexpr float kActionFade = 0.1f;   // seconds of blend into the action clip
constexpr float kTurnSeconds = 0.3f;  // the member turns to the point this long
constexpr float kSwitchSeconds = 1;   // into a long action, control moves on
constexpr float kSlideSeconds = 1;    // the slide to the stay position ends here
constexpr float kHintSeconds = 2;     // the "someone else must do it" hint
constexpr int kItemsLayer = 10;
constexpr int kNameField = 2;  // of a character line, split on ':'
constexpr const char* kCharacterInfo = "Settings/ShelterCharacterLoadInfo";
constexpr const char* kHintSubtitleSet = "DIALOGSET01";
constexpr const char* kHintSubtitle = "COMRU02";
constexpr const char* kHintSpeaker = "GAMEINFO";
constexpr const char* kHintPicture = "Textures/Gui/Avatars/GameInfo";

// Keeps the member's own pitch and roll and takes only the heading from the target, so a tilted
// stay position cannot tip the member over.
Quat YawOnly(const Object& member, Quat toward) {
    Vec3 own = member.eulerAngles();
    return math::Euler(own.x, math::EulerAngles(toward).y, own.z);
}

}  // namespace

void UniversalActionTrigger::OnCreate() {
    objectiveLight = object().Find("ObjectiveLight");
    thisCollider = GetComponent<Collider>();
    descr = GetComponent<Description>();
    // OnFrame overwrites the description during an action, and RestoreIdle needs this copy to put
    // it back.
    if (descr) defaultDescriptionCode = descr->descriptionCode;
    actionTimer.Reset();
    updatePosTimer.Reset();
    // From here on the field holds the translated text instead of the code.
    cancelText = GetTranslate::ByCode(cancelText);
    // This must be settled before the first press, because StartAction chooses by actionTime: a
    // 2.5 second clip turns the point into a long action of 2.5 seconds.
    if (actionTimeFromAnimation && actionAnimation) actionTime = actionAnimation->length;
    if (!actionName.empty()) defaultActionName = actionName;
    // This is the message name that LeverAction, PartSource and MultipleSwitchTrigger register for
    // a cancel.
    if (cancelActionName.empty()) cancelActionName = "CancelAction";
}

float UniversalActionTrigger::ClipSeconds() const { return actionAnimation ? actionAnimation->length : 0; }

// Switches the action object on before sending. With withPoint the message carries this component,
// which MultipleSwitchTrigger needs to tell its switches apart.
void UniversalActionTrigger::SendToActionObject(const std::string& message, bool withPoint) {
    if (!actionObject || message.empty()) return;
    actionObject->SetActive(true);
    actionObject->SendMessage(message, withPoint ? Value(static_cast<Component*>(this)) : Value());
}

void UniversalActionTrigger::StartAction(Object* owner) {
    if (actionStarted) {
        // A press by a member whose state is locked (the acting member in a
        // quick or uncancellable action) changes nothing.
        auto* presser = owner ? owner->GetComponent<PlayerStateMachine>() : nullptr;
        if (!(presser && presser->lockedState)) CancelAction(owner);
        return;
    }
    // Set before the check below, since a refused press still needs the AI for its sound and for
    // finding the GUI.
    botAI = owner ? owner->GetComponent<CharacterAI>() : nullptr;
    // With playerId 3, a member whose botId is 5 gets the hint and the locked sound, and nothing
    // starts. A presser without a CharacterAI is refused as well.
    if (playerId != 0 && (!botAI || botAI->botId != playerId)) {
        ShowActionInfo();
        CantDoAction(botAI.Get());
        return;
    }
    if (actionTime != 0)
        LongAction(owner);
    else
        QuickAction(owner);
}

bool UniversalActionTrigger::TakeMember(Object* owner, const char* retryMessage) {
    auto* machine = owner ? owner->GetComponent<PlayerStateMachine>() : nullptr;
    if (!machine) return false;
    if (machine->lockedState) {
        // A member sent here under AI asks again on its next step.
        if (auto* ai = owner->GetComponent<CharacterAI>(); ai && !machine->controlledByPlayer)
            ai->MakeAction(&object(), retryMessage);
        return false;
    }
    // QuickAction and LongAction can be called without StartAction, so botAI may still point to
    // another member.
    if (!botAI || &botAI->object() != owner) botAI = owner->GetComponent<CharacterAI>();
    // Sent only after the lock check, so a shared action object such as MultipleSwitchTrigger does
    // not count a refused member.
    SendToActionObject(preActionName, true);
    ownerTrans = owner;
    actionTimer.Reset();
    actionStarted = true;
    state = machine;
    return true;
}

void UniversalActionTrigger::TurnToPoint() {
    // With a stay position the slide in OnFrame sets the rotation, and a second turn would compete
    // with it.
    if (stayPosition || !ownerTrans) return;
    Vec3 toPoint = object().position() - ownerTrans->position();
    toPoint.y = 0;
    if (glm::length(toPoint) > 0) state->RotateToOverTime(math::LookRotation(glm::normalize(toPoint)), kTurnSeconds);
}

// Stops a navigating member and parks its movement and weapon actions. The agent's own rotation
// goes off so that it does not work against the turn to the point; ReleaseBot turns it on again.
void UniversalActionTrigger::HoldBot() {
    if (!botAI || !botAI->navAgent || !botAI->navAgent->enabled()) return;
    botAI->navAgent->Stop();
    botAI->navAgent->updateRotation = false;
    botAI->movementAction = ACTION_OF(botAI, Wait);
    botAI->weaponAction = ACTION_OF(botAI, Wait);
    state->BotCameraDisaim();
}

void UniversalActionTrigger::ReleaseBot() {
    // Control is read at release, not at the start: a member the player left during a long action
    // is under AI by now and gets its idle and enemy search back.
    if (!botAI || !state || state->controlledByPlayer) return;
    botAI->Idle();
    if (botAI->navAgent) botAI->navAgent->updateRotation = true;
    botAI->weaponAction = ACTION_OF(botAI, SearchForEnemies);
}

void UniversalActionTrigger::QuickAction(Object* owner) {
    // TakeMember must come first, because it sets the state and ownerTrans that the steps below
    // use.
    if (!TakeMember(owner, "QuickAction")) return;
    state->ExternalAction(actionAnimation, ClipSeconds(), kActionFade, &object(), hideWeapon);
    TurnToPoint();
    HoldBot();
    CheckIfUpdatePos();
}

void UniversalActionTrigger::LongAction(Object* owner) {
    if (!TakeMember(owner, "LongAction")) return;
    Log::Warning("Long Action is Started");
    // The delay runs beside the action, so SwitchPlayer tests again whether the member is under
    // player control when the call arrives.
    CallAfter(kSwitchSeconds, ACTION(SwitchPlayer));
    TurnToPoint();
    HoldBot();
    state->StartLongAction(actionAnimation, actionTime, &object(), hideWeapon, !canCancel);
    CheckIfUpdatePos();
}

void UniversalActionTrigger::SwitchPlayer() {
    if (!switchPlayer || !state || !state->controlledByPlayer) return;
    if (state->inGameGui && state->inGameGui->vantarGamepad) state->inGameGui->vantarGamepad->SwitchToNextPlayer();
}

void UniversalActionTrigger::OnFrame() {
    // The test for actionTime above 0 keeps quick actions without a bar and protects the division:
    // 1 second into a 4 second action fills 0.25.
    if (ownerTrans && actionStarted && actionTime > 0 && state && state->controlledByPlayer) {
        if (descr) descr->descriptionCode = canCancel ? cancelText : "";
        if (state->inGameGui) state->inGameGui->FillMessageBar(actionTimer.Seconds() / actionTime);
    }
    if (updatePos && ownerTrans && stayPosition) {
        // The blend starts from the current position every frame, so at 0.5 seconds half of the
        // remaining way is covered in one frame. From 1 second on t stays 1 and holds the member
        // on the spot until RestoreIdle clears updatePos. The member's own height is kept.
        float t = std::min(updatePosTimer.Seconds() / kSlideSeconds, 1.0f);
        Vec3 here = ownerTrans->position();
        Vec3 stay = stayPosition->position();
        ownerTrans->SetPosition(glm::mix(here, Vec3(stay.x, here.y, stay.z), t));
        ownerTrans->SetRotation(YawOnly(*ownerTrans, math::Slerp(ownerTrans->rotation(), stayPosition->rotation(), t)));
    }
}

void UniversalActionTrigger::RestoreIdle() {
    if (descr) descr->descriptionCode = defaultDescriptionCode;
    updatePos = false;
}

void UniversalActionTrigger::EndAction() {
    if (state && state->inGameGui) state->inGameGui->FillMessageBar(0);
    actionStarted = false;
    // CancelAction raises this flag before it stops the state machine, so an end message that
    // comes back from there skips the completion. Clearing it here keeps it from affecting a later
    // action.
    if (actionCanceled) {
        actionCanceled = false;
    } else {
        ActivateActionObject();
        // With disableAfterUse the light and the collider go off after a completed action; a
        // cancelled one leaves them as they were.
        ShowPoint(!disableAfterUse);
    }
    if (state) state->EndExternalAction(true);
    ReleaseBot();
    RestoreIdle();
}

// Breaks off the action of the member that was taken, whoever asks; the argument is not used.
void UniversalActionTrigger::CancelAction(Object*) {
    if (cancelling) return;
    cancelling = true;
    // An empty name makes SendToActionObject return at once, so the cancel message goes out only
    // where a start message is configured too. With MultipleSwitchTrigger this pairs each
    // AddSwitch with a CancelAction.
    SendToActionObject(preActionName.empty() ? std::string() : cancelActionName, true);
    if (state && state->inGameGui) state->inGameGui->FillMessageBar(0);
    // Must be set before the calls on state, which can lead back into EndAction.
    actionCanceled = true;
    if (state) {
        state->CancelLongAction();
        state->EndExternalAction(true);
    }
    actionStarted = false;
    ReleaseBot();
    RestoreIdle();
    // A cancelled quick action gets no answer inside this call; the flag
    // must not throw the next completed action away.
    actionCanceled = false;
    cancelling = false;
}

void UniversalActionTrigger::CancelCurrAction() { CancelAction(ownerTrans.Get()); }

void UniversalActionTrigger::ActivateActionObject() {
    if (!actionObject) {
        // The chain runs with or without an action object.
        if (activateMissionTrigger) activateMissionTrigger->MakeAction();
        Log::Warning("Action object is not set");
        return;
    }
    // Unlike the start and cancel messages, this one carries no point.
    actionObject->SendMessage(defaultActionName);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void UniversalActionTrigger::CheckIfUpdatePos() {
    if (!stayPosition) return;
    updatePos = true;
    // Restarting the timer makes the slide begin at t = 0 for this action.
    updatePosTimer.Reset();
}

void UniversalActionTrigger::ShowActionInfo() {
    std::string name;
    if (auto text = Resources::LoadText(kCharacterInfo)) {
        auto lines = text::Split(*text, '\n');
        // playerId is a zero-based line index, so 2 reads the third line, and the third field of
        // that line is the code of the name. If the line or field is missing, the hint appears
        // without a name.
        if (playerId >= 0 && playerId < static_cast<int>(lines.size())) {
            auto fields = text::Split(lines[playerId], ':');
            if (static_cast<int>(fields.size()) > kNameField) name = GetTranslate::ByCode(fields[kNameField]);
        }
    }
    std::string line = GetTranslate::Subtitle(kHintSubtitleSet, kHintSubtitle) + name;
    auto picture = Resources::Load<Sprite>(kHintPicture);
    // state is empty until some member has been taken, so a refusal before that reaches the GUI
    // through the refused member's AI.
    InGameGUI* gui = state && state->inGameGui ? state->inGameGui.Get() : nullptr;
    if (!gui && botAI && botAI->state) gui = botAI->state->inGameGui.Get();
    if (gui) gui->ShowSubtitlesNT(kHintSpeaker, line, kHintSeconds, picture);
}

void UniversalActionTrigger::CantDoAction(CharacterAI* ai) {
    Log::Warning("Can't do action");
    if (ai && ai->soundManager) ai->soundManager->PlayRandomLockedSound();
}

// A member sent this way may act whatever playerId says.
void UniversalActionTrigger::SendBot(int index, const char* message) {
    // An index outside the team or an empty entry is ignored and leaves botAI as it was.
    if (index < 0 || index >= static_cast<int>(team.size()) || !team[index]) return;
    botAI = team[index]->GetComponent<CharacterAI>();
    if (botAI) botAI->MakeAction(&object(), message);
}

void UniversalActionTrigger::BotQuickAction(int index) {
    Log::Warning("Bot is going to action");
    // The message names QuickAction directly, which is how the member gets past the playerId test
    // in StartAction.
    SendBot(index, "QuickAction");
}

void UniversalActionTrigger::BotLongAction(int index) {
    Log::Warning("Bot is going to long action");
    SendBot(index, "LongAction");
}

// Toggles the light and the collider together but does not deactivate the object, and a running
// action is not ended.
void UniversalActionTrigger::ShowPoint(bool show) {
    if (objectiveLight) objectiveLight->SetActive(show);
    if (thisCollider) thisCollider->SetEnabled(show);
}

void UniversalActionTrigger::ShowUp() {
    // Hide does not undo the layer change.
    object().layer = kItemsLayer;
    ShowPoint(true);
}

void UniversalActionTrigger::Hide() { ShowPoint(false); }

}  // namespace game
