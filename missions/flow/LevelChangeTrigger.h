#pragma once
#include "engine/core/Maths.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace game {

/// Carries the team into another mission scene: stores where the team is to
/// stand there, saves the team and its gains, and lets the splash load the scene.
class LevelChangeTrigger : public ProtoMissionTrigger {
public:
    std::string levelName;
    int sectorId = 0;
    Vec3 newPosition{0};
    float newYRotation = 0;  // degrees

    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
};

}  // namespace game
