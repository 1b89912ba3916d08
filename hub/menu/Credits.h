#pragma once
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <string>

namespace game {

/// The credits: the object stands for 2 s, then scrolls up, speeding up to
/// full speed over `accelTime`, and the scene returns to `levelToload` by
/// itself after `loadMenuIn` seconds or earlier through the return button,
/// which shows 2 s after the start.
class Credits : public Component {
public:
    static constexpr float kStandSeconds = 2;
    static constexpr float kButtonDelay = 2;

    float maxSpeed = 15;  // world units per second
    float accelTime = 4;  // seconds from rest to full speed
    float currentSpeed = 0;
    float loadMenuIn = 30;  // seconds after the start
    bool checkTime = true;
    Timer startTimer;
    Timer accelTimer;
    Timer menuTimer;
    Action currentAction;
    std::string levelToload;
    Ref<Object> button;

    Credits();
    virtual void Wait();
    void OnStart() override;
    virtual void ActivateButton();
    void OnFrame() override;
    virtual void Starting();
    virtual void ScrollStart();
    virtual void ScrollFullSpeed();
    virtual void ToMenu();
    virtual void LoadLevel();

private:
    void Rise(float speed);
};

}  // namespace game
