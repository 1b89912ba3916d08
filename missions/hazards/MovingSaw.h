#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

/// Drives a spinning blade back and forth along x (or z) between two marks.
/// It only moves the blade: a killing component on the blade's volume kills.
class MovingSaw : public Component {
public:
    static constexpr float kSpinSpeed = 2000;  // degrees per second about the blade's up axis
    static constexpr int kForward = 1;         // from startPos to endPos
    static constexpr int kBack = 2;            // from endPos to startPos

    Ref<Object> startPos;
    Ref<Object> endPos;
    Ref<Object> saw;
    /// 1 or 2: the leg travelled; any other value keeps the blade in place.
    int moveDir = 1;
    float moveSpeed = 0.7f;  // fraction of the track per second
    float moveProgress = 0;  // of the current leg, 0..1
    bool axisZ = false;

    void OnFrame() override;
    virtual void MoveSaw();
    virtual void MoveSawZ();

private:
    void Move(int axis);
};

}  // namespace game
