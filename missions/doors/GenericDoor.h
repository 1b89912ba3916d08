#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <memory>
#include <string>

namespace eng {
class AudioSource;
class Collider;
class Material;
class MeshRenderer;
class NavMeshObstacle;
struct Sprite;
}  // namespace eng

namespace game {

class CharacterAI;
class InGameGUI;

/// A hinged door that swings away from whoever walks into its volume, waits
/// while that one stands in the doorway and swings shut. Locked, it still
/// opens for enemies but stops the team with a blocker and a locked sound; in
/// the hub it can stay locked until enough objective groups are cleared.
class GenericDoor : public Component {
public:
    static constexpr float kOpenAngle = 90;           // degrees of a full swing
    static constexpr float kOwnerGoneSeconds = 0.4f;  // the doorway must stay empty this long
    static constexpr float kHintEverySeconds = 10;    // at most one gate hint in this time
    static constexpr float kHintSeconds = 2;
    static constexpr float kBotNudge = 0.2f;     // metres a bot is pushed off a locked door
    static constexpr float kBotNearLeader = 10;  // metres; farther bots are warped to the leader

    float doorOpenTime = 0.5f;  // seconds of a swing, open or shut
    /// Not 0: unlocking opens the door at once, to this side.
    int openOnUnlock = 0;
    bool keepOpened = false;
    Ref<CharacterAI> charAI;
    Ref<InGameGUI> inGameGui;
    /// The leaf: the first child, turning about its local vertical axis.
    Ref<Object> doorTransform;
    Ref<Object> currentOwner;
    float openDirection = 1;
    Timer closeTimer;
    float lastRotation = 0;  // leaf yaw in degrees (0..360) when closing began
    Action doorAction;
    Ref<Collider> playerCollider;
    Ref<AudioSource> audioSrc;
    AudioClipPtr openSound;
    AudioClipPtr closeSound;
    AudioClipPtr midClosing;
    AudioClipPtr lockedSound;
    Ref<NavMeshObstacle> navmeshObst;
    /// The lock: the door opens for enemies only.
    bool botsOnly = false;
    std::shared_ptr<Material> openedMaterial;
    std::shared_ptr<Material> lockedMaterial;
    Ref<MeshRenderer> meshR;
    /// Hub gate: locked while fewer objective groups than this are cleared.
    int closedUntillMission = 0;
    std::string currentShelterName = "Shelter";
    int lastClearedObjGroup = 0;
    Timer dialogTimer;
    std::shared_ptr<Sprite> charIcon;
    std::string dialogLine = "COMRU01";
    bool showDialog = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* opener) override;
    void OnTriggerStay(Collider* someone) override;

    virtual void Wait();
    /// Shuts the door at once; also the message "CloseDoor".
    virtual void CloseDoor();
    virtual void CarvingOff();
    virtual void SetOpenDirection();
    virtual void CheckIfNooneInDoors();
    virtual void Autoclose();
    virtual void AutoOpen();
    /// Door lockers call it, possibly before the start step.
    virtual void LockDoor(bool val);
    virtual void OpenOnUnlock(int dir);
    /// Pushes a team bot off a locked door, or back to its leader.
    virtual void SetBotFromDoor(Object* temporaryOwner);

    bool IsOpening() const;

private:
    /// The leaf and the swing timer, taken on first need: lockers may come
    /// before the start step.
    void EnsureLeafAndTimer();
    bool timerMade_ = false;
    void StartOpening(Object* owner);
    float LeafYaw() const;
    void SetLeafYaw(float degrees);
    void PlayOnce(const AudioClipPtr& clip);
    bool IsBotFreeToPush(Object* memberRoot);
};

}  // namespace game
