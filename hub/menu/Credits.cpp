/*
 * One action at a time sits in `currentAction` and OnFrame calls it: Starting waits, ScrollStart
 * ramps up and ScrollFullSpeed holds, each handing over to the next with no way back.
 * Independently, OnFrame watches menuTimer and calls ToMenu, which raises the splash and queues
 * LoadLevel for when the splash's fade time has passed.
 */
#include "hub/menu/Credits.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "hub/splash/SplashScreen.h"

namespace game {

COMPONENT(Credits, Component) {
    FIELD(maxSpeed);
    FIELD(accelTime);
    FIELD(loadMenuIn);
    FIELD(levelToload);
    FIELD(button);
    MESSAGE(ActivateButton);
    MESSAGE(ToMenu);
    MESSAGE(LoadLevel);
}

Credits::Credits() { currentAction = ACTION(Wait); }

void Credits::Wait() {}

void Credits::OnStart() {
    startTimer = Timer{};
    accelTimer = Timer{};
    menuTimer = Timer{};
    startTimer.Reset();
    menuTimer.Reset();
    currentAction = ACTION(Starting);
    CallAfter(kButtonDelay, ACTION(ActivateButton));
}

void Credits::ActivateButton() {
    if (button) button->SetActive(true);
}

void Credits::OnFrame() {
    currentAction();
    // Clearing `checkTime` makes the timed exit happen once; otherwise the splash and a further
    // LoadLevel would be requested on every later frame.
    if (menuTimer.Seconds() > loadMenuIn && checkTime) {
        ToMenu();
        checkTime = false;
    }
}

void Credits::Starting() {
    if (startTimer.Seconds() <= kStandSeconds) return;
    accelTimer.Reset();
    currentAction = ACTION(ScrollStart);
}

void Credits::ScrollStart() {
    // Linear ramp: with 15 and 4 the speed grows by 3.75 per second, so 2 s into the ramp it is
    // 7.5.
    currentSpeed = accelTimer.Seconds() * (maxSpeed / accelTime);
    Rise(currentSpeed);
    if (accelTimer.Seconds() > accelTime) currentAction = ACTION(ScrollFullSpeed);
}

void Credits::ScrollFullSpeed() { Rise(maxSpeed); }

void Credits::Rise(float speed) { object().Translate(Vec3(0, Time::delta * speed, 0), true); }

void Credits::ToMenu() {
    SplashScreen::ShowNextLevelSplashMenu(levelToload);
    CallAfter(static_cast<float>(SplashScreen::fadeTime.get()), ACTION(LoadLevel));
}

void Credits::LoadLevel() { World::Get().LoadScene(levelToload); }

}  // namespace game
