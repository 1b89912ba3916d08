#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class CharacterAI;
class Description;
class PlayerStateMachine;

/// An action point: decides who may act on a press of the action button,
/// runs a quick action (one clip) or a long one (timed, under a progress bar,
/// cancellable), and on completion tells its action object and its chain.
class UniversalActionTrigger : public Component {
public:
    /// Character id of the only member who may act; 0 lets everyone.
    int playerId = 0;
    ClipPtr actionAnimation;
    bool hideWeapon = true;
    /// Seconds; 0 makes the action quick.
    float actionTime = 0;
    bool actionTimeFromAnimation = false;
    bool canCancel = true;
    /// One second into a long action, control passes to the next member.
    bool switchPlayer = true;
    Ref<Object> actionObject;
    std::string actionName;
    std::string defaultActionName = "MakeAction";
    /// When empty, neither a start nor a cancel message is sent.
    std::string preActionName;
    std::string cancelActionName;
    bool disableAfterUse = true;
    /// Where the acting member slides to during the action, when set.
    Ref<Object> stayPosition;
    /// The members that BotQuickAction and BotLongAction address by index.
    std::vector<Ref<Object>> team;
    std::string cancelText = "CANCEL";
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    Ref<Object> objectiveLight;
    Ref<Collider> thisCollider;
    Ref<Description> descr;
    std::string defaultDescriptionCode;
    Timer actionTimer;
    Timer updatePosTimer;
    Ref<PlayerStateMachine> state;
    Ref<CharacterAI> botAI;
    Ref<Object> ownerTrans;
    bool actionStarted = false;
    bool actionCanceled = false;
    bool updatePos = false;
    /// Set while a cancel runs: a point that is its own action object hears
    /// its cancel message come back and must not start another cancel.
    bool cancelling = false;

    void OnCreate() override;
    void OnFrame() override;

    virtual void StartAction(Object* owner);
    virtual void QuickAction(Object* owner);
    virtual void LongAction(Object* owner);
    virtual void EndAction();
    virtual void CancelAction(Object* owner);
    virtual void CancelCurrAction();
    virtual void BotQuickAction(int index);
    virtual void BotLongAction(int index);
    virtual void ShowUp();
    virtual void Hide();
    virtual void SwitchPlayer();
    virtual void CantDoAction(CharacterAI* ai);
    virtual void ShowActionInfo();
    virtual void ActivateActionObject();
    virtual void CheckIfUpdatePos();

private:
    /// Takes the acting member; false (nothing changed) while its state is
    /// locked, so a refused action never counts as running.
    bool TakeMember(Object* owner, const char* retryMessage);
    void SendToActionObject(const std::string& message, bool withPoint);
    void TurnToPoint();
    void HoldBot();
    void ReleaseBot();
    void RestoreIdle();
    void ShowPoint(bool show);
    void SendBot(int index, const char* message);
    float ClipSeconds() const;
};

}  // namespace game
