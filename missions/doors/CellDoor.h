#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Animation;
}

namespace game {

/// An animated cell door, opened by its lock's action or by "OpenDoor",
/// shut by "CloseDoor".
class CellDoor : public Component {
public:
    static constexpr const char* kOpenClip = "CellDoorOpen";
    static constexpr const char* kCloseClip = "CellDoorClose";
    static constexpr float kFade = 0.3f;  // seconds

    Ref<Animation> thisAnimation;
    /// The sector behind the door, where waves send what they release.
    int destinationSector = 0;

    void OnStart() override;

    virtual void OpenDoor();
    virtual void CloseDoor();
    virtual void TurnPowerOn();
    /// Cutting the power leaves the door as it is.
    virtual void TurnPowerOff();

private:
    void Play(const char* clip);
};

}  // namespace game
