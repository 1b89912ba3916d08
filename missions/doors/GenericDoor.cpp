/*
 * Drives a hinged door through doorAction, called from OnFrame: Wait, AutoOpen,
 * CheckIfNooneInDoors, Autoclose, then Wait again through CloseDoor. Trigger contacts start a
 * swing and store the walker's root object in currentOwner, whose side sets the swing direction
 * and whose stay keeps the door open. One closeTimer serves the three timed steps and is reset as
 * each begins. botsOnly is the lock, set by LockDoor or by the saved progress read in OnStart, and
 * sends team members to the refusal branch of the trigger handlers.
 */
#include "missions/doors/GenericDoor.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

#include <algorithm>
#include <cmath>

namespace game {

COMPONENT(GenericDoor, Component) {
    FIELD(doorOpenTime);
    FIELD(openOnUnlock);
    FIELD(keepOpened);
    FIELD(playerCollider);
    FIELD(openSound);
    FIELD(closeSound);
    FIELD(midClosing);
    FIELD(lockedSound);
    FIELD(botsOnly);
    FIELD(openedMaterial);
    FIELD(lockedMaterial);
    FIELD(closedUntillMission);
    FIELD(currentShelterName);
    FIELD(dialogLine);
    MESSAGE(CloseDoor);
    MESSAGE(LockDoor);
    MESSAGE(OpenOnUnlock);
    MESSAGE(CarvingOff);
}

namespace {

constexpr const char* kGateIcon = "Textures/Gui/Avatars/GameInfo";
constexpr const char* kGateSpeaker = "GAMEINFO";
constexpr const char* kGateSubtitleSet = "DIALOGSET01";
constexpr float kFullTurn = 360;

bool OnLayer(const Object* o, int layer) { return o && o->layer == layer; }

float Wrap360(float degrees) {
    // fmod keeps the sign of its first argument, so -90 stays -90 and the addition below makes it
    // 270; 450 becomes 90.
    float wrapped = std::fmod(degrees, kFullTurn);
    return wrapped < 0 ? wrapped + kFullTurn : wrapped;
}

}  // namespace

void GenericDoor::OnCreate() {
    if (!doorAction) doorAction = ACTION(Wait);
}

void GenericDoor::OnStart() {
    audioSrc = GetComponent<AudioSource>();
    if (Object* global = Find("_global")) inGameGui = global->GetComponent<InGameGUI>();
    navmeshObst = object().GetComponentInChildren<NavMeshObstacle>(true);
    EnsureLeafAndTimer();
    LevelControl* level = inGameGui ? inGameGui->levelControl.Get() : nullptr;
    bool freePlay = !level || !level->objectiveMode;
    if (freePlay) {
        std::string key = currentShelterName + "LastClearedGroup";
        if (Settings::HasKey(key)) lastClearedObjGroup = Settings::GetInt(key);
        // With closedUntillMission 3, a saved 2 locks the door and a saved 3 does not. With
        // nothing saved the count is 0, which still passes a door whose closedUntillMission is 0.
        if (lastClearedObjGroup < closedUntillMission) {
            dialogTimer = Timer();  // counts from the start of the game: the first contact shows the hint
            showDialog = true;
            botsOnly = true;
            charIcon = Resources::Load<Sprite>(kGateIcon);
        }
    }
    if (playerCollider) playerCollider->SetEnabled(botsOnly);
    if (botsOnly) {
        meshR = object().GetComponentInChildren<MeshRenderer>(true);
        if (meshR && lockedMaterial) meshR->SetSharedMaterial(lockedMaterial);
    }
    closeTimer.Reset();
}

void GenericDoor::EnsureLeafAndTimer() {
    if (!doorTransform && object().childCount() > 0) doorTransform = object().GetChild(0);
    if (!timerMade_) {
        closeTimer.Reset();
        timerMade_ = true;
    }
}

void GenericDoor::OnFrame() {
    // The debug rays of the original tooling are not drawn: the game has no debug lines.
    if (doorAction) doorAction();
}

// The string must match the method name given to ACTION.
bool GenericDoor::IsOpening() const { return doorAction.Name() == "AutoOpen"; }

void GenericDoor::OnTriggerEnter(Collider* opener) {
    if (IsOpening() || !opener || !opener->GetObject()) return;
    Object* root = opener->GetObject()->root();
    if (botsOnly && OnLayer(root, Layers::kMember)) {
        // showDialog is set by the progress gate in OnStart; other locks leave it false and give
        // no hint.
        if (showDialog && dialogTimer.Seconds() > kHintEverySeconds) {
            dialogTimer.Reset();
            if (inGameGui) inGameGui->ShowSubtitles(kGateSpeaker, dialogLine, kHintSeconds, kGateSubtitleSet, charIcon);
        }
        charAI = root->GetComponent<CharacterAI>();
        auto* member = root->GetComponent<PlayerStateMachine>();
        if (member && !member->controlledByPlayer) {
            if (member->semiLockedState)
                Log::Info("door {} is locked, but bot seems to be busy with it", object().name);
            else
                SetBotFromDoor(root);
        }
        if (lockedSound && audioSrc) audioSrc->PlayOneShot(lockedSound);
        return;
    }
    // currentOwner is kept until CloseDoor, so a new arrival cannot reverse a closing door; a
    // walker still inside once it is shut reopens it through OnTriggerStay.
    if (!(OnLayer(root, Layers::kMember) || OnLayer(root, Layers::kEnemyRoot)) || currentOwner) return;
    StartOpening(root);
    if (audioSrc) PlayOnce(openSound);
}

void GenericDoor::OnTriggerStay(Collider* someone) {
    if (IsOpening() || !someone || !someone->GetObject()) return;
    Object* root = someone->GetObject()->root();
    if (botsOnly && OnLayer(root, Layers::kMember)) {
        if (IsBotFreeToPush(root)) SetBotFromDoor(root);
        return;
    }
    if (!(OnLayer(root, Layers::kMember) || OnLayer(root, Layers::kEnemyRoot))) return;
    if (currentOwner && currentOwner.Get() != root) return;
    if (!currentOwner) StartOpening(root);  // reopens, without a sound
    // Each contact of the owner restarts the 0.4 s wait, so closing begins only after that long
    // without one. Others in the doorway have returned above and do not hold the door.
    if (doorAction.Name() == "CheckIfNooneInDoors") closeTimer.Reset();
}

bool GenericDoor::IsBotFreeToPush(Object* memberRoot) {
    auto* member = memberRoot->GetComponent<PlayerStateMachine>();
    return member && !member->controlledByPlayer && !member->semiLockedState;
}

void GenericDoor::StartOpening(Object* owner) {
    currentOwner = owner;
    doorAction = ACTION(AutoOpen);
    EnsureLeafAndTimer();
    closeTimer.Reset();
    SetOpenDirection();
}

// With the right axis along +x and the owner 2 m to the +x side, the dot product is 2 and the leaf
// turns to +90; from the other side it turns to -90. Without an owner the previous direction
// stays.
void GenericDoor::SetOpenDirection() {
    if (!currentOwner) return;
    Vec3 toOwner = currentOwner->position() - object().position();
    // At most 90 degrees between the right axis and the owner: a non-negative dot product.
    openDirection = glm::dot(object().right(), toOwner) >= 0 ? 1.0f : -1.0f;
}

void GenericDoor::Wait() {}

void GenericDoor::AutoOpen() {
    // Halfway through a 0.5 s swing t is 0.5 and the yaw 45 or -45. Past the end the clamp gives
    // exactly 1, so the leaf is fully open before the step changes.
    float t = std::clamp(closeTimer.Seconds() / doorOpenTime, 0.0f, 1.0f);
    SetLeafYaw(t * (openDirection >= 0 ? kOpenAngle : -kOpenAngle));
    // With keepOpened the step stays AutoOpen, so IsOpening holds and both trigger handlers return
    // at once until CloseDoor runs.
    if (closeTimer.Seconds() > doorOpenTime && !keepOpened) {
        closeTimer.Reset();
        doorAction = ACTION(CheckIfNooneInDoors);
    }
}

void GenericDoor::CheckIfNooneInDoors() {
    if (closeTimer.Seconds() <= kOwnerGoneSeconds) return;
    // The mid-closing creak needs the audio source: a door without one is broken content.
    if (audioSrc) PlayOnce(midClosing);
    closeTimer.Reset();
    lastRotation = Wrap360(LeafYaw());
    doorAction = ACTION(Autoclose);
}

void GenericDoor::Autoclose() {
    float t = std::clamp(closeTimer.Seconds() / doorOpenTime, 0.0f, 1.0f);
    // A leaf opened to -90 was stored as 270 and turns on to 360, passing 315 halfway; one at 90
    // turns back to 0. Without the wrap the first would spin from -90 to 360, more than a full
    // turn.
    float target = openDirection <= 0 ? kFullTurn : 0.0f;
    SetLeafYaw(lastRotation + (target - lastRotation) * t);
    if (closeTimer.Seconds() > doorOpenTime) CloseDoor();
}

void GenericDoor::CloseDoor() {
    if (audioSrc) PlayOnce(closeSound);
    EnsureLeafAndTimer();
    SetLeafYaw(0);
    currentOwner = Ref<Object>();
    doorAction = ACTION(Wait);
}

void GenericDoor::CarvingOff() {
    if (navmeshObst) navmeshObst->carving = false;
}

// Locking shuts the door at once, even with someone in the doorway. The renderer is looked up here
// because a locker may call before OnStart; audioSrc is still unset then, so such a call is
// silent.
void GenericDoor::LockDoor(bool val) {
    EnsureLeafAndTimer();
    botsOnly = val;
    if (playerCollider) playerCollider->SetEnabled(val);
    meshR = object().GetComponentInChildren<MeshRenderer>(true);
    if (val) {
        if (meshR && lockedMaterial) meshR->SetSharedMaterial(lockedMaterial);
        CloseDoor();
    } else {
        if (meshR && openedMaterial) meshR->SetSharedMaterial(openedMaterial);
        if (openOnUnlock != 0) OpenOnUnlock(openOnUnlock);
    }
}

void GenericDoor::OpenOnUnlock(int dir) {
    EnsureLeafAndTimer();
    doorAction = ACTION(AutoOpen);
    closeTimer.Reset();
    openDirection = static_cast<float>(dir);
    if (audioSrc) PlayOnce(openSound);
}

void GenericDoor::SetBotFromDoor(Object* temporaryOwner) {
    if (!temporaryOwner) return;
    auto* ai = temporaryOwner->GetComponent<CharacterAI>();
    if (!ai || !ai->navAgent) return;
    Object* leader = ai->currentPlayer.Get();
    if (!leader) return;
    Vec3 bot = temporaryOwner->position();
    Vec3 right = object().right();
    if (glm::distance(bot, leader->position()) < kBotNearLeader) {
        // With the door at x = 5, its right axis along +x and the bot at x = 4, the dot product is
        // 1 and the push is -0.2 in x, away from the door.
        Vec3 toDoor = object().position() - bot;
        // Below 90 degrees: the bot stands on the left of the door's right axis.
        ai->navAgent->Move(glm::dot(toDoor, right) > 0 ? -kBotNudge * right : kBotNudge * right);
    } else {
        ai->navAgent->Warp(leader->position() - kBotNudge * leader->forward() + Vec3(0, kBotNudge, 0));
    }
}

float GenericDoor::LeafYaw() const { return doorTransform ? doorTransform->localEulerAngles().y : 0.0f; }

void GenericDoor::SetLeafYaw(float degrees) {
    if (!doorTransform) return;
    Vec3 euler = doorTransform->localEulerAngles();
    // Only the yaw is replaced, so any tilt the leaf already has is kept.
    euler.y = degrees;
    doorTransform->SetLocalEulerAngles(euler);
}

void GenericDoor::PlayOnce(const AudioClipPtr& clip) {
    if (clip && audioSrc) audioSrc->PlayOneShot(clip);
}

}  // namespace game
