#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class Animation;
class Camera;
}  // namespace eng

namespace game {

class PlayerStateMachine;

/// A large animated door between sectors. Opening it can show the door
/// through its own camera while the player's controls are suspended.
class SectorDoor : public Component {
public:
    static constexpr const char* kOpenClip = "BigDoorOpen";
    static constexpr const char* kCloseClip = "BigDoorClose";

    Ref<Animation> thisAnimation;
    /// Without one the door opens without a show.
    Ref<Camera> doorCamera;
    Ref<Camera> playerCamera;
    Ref<PlayerStateMachine> playerStateMachine;
    bool showingCamera = false;
    Timer cameraTimer;
    /// Whole seconds of the show; 0 takes the opening clip's length.
    int cameraTime = 0;
    bool autoOpen = false;

    void OnStart() override;
    void OnFrame() override;

    virtual void OpenSectorDoor();
    virtual void CloseDoorFast();
    virtual void ShowDoorCamera();
    virtual void CheckCamera();
    virtual void FindPlayerAndCamera();
};

}  // namespace game
