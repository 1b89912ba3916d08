#pragma once
// Seeded random input on keyboard and mouse, a virtual gamepad and the touch
// screen: the monkey's hands.
#include "engine/core/Maths.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <random>
#include <set>

namespace playtest {

class MonkeyHands {
public:
    /// Without menu keys the hands never press escape, start or back; a
    /// click may still find the pause button on the touch screen.
    MonkeyHands(unsigned seed, bool menuKeys);

    /// One frame's worth of presses, releases, motion and touches.
    void Act();
    /// Lets go of everything, so the game is left in a calm state.
    void ReleaseAll();

private:
    bool Chance(float p);
    float Uniform(float a, float b);
    int Pick(int count);
    void Tap(eng::KeyCode key);
    void ReleaseSome();
    void Keyboard();
    void Mouse(float width, float height);
    void Pad();
    void Fingers(float width, float height);

    std::mt19937 rng_;
    bool menuKeys_;
    eng::Vec2 mouse_{0, 0};
    eng::Vec2 pointer_{640, 360};
    std::set<eng::KeyCode> keys_;
    std::set<int> buttons_;
    std::set<std::int64_t> fingers_;
    std::int64_t nextFinger_ = 500;
};

}  // namespace playtest
