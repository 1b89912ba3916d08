#pragma once
// What the mission-flow triggers reach in a scene beyond themselves: a mission
// control that records the steps it is asked for, and a link that counts calls.
#include "engine/scene/Component.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace game {

/// Answers the mission messages of an objective and records them.
class RecordingMission : public Component {
public:
    std::vector<int> advances;
    int ends = 0;
    void NextObjectivePoint(int objId) { advances.push_back(objId); }
    void EndMission() { ++ends; }
};

/// A chain link that counts its calls.
class CountingLink : public ProtoMissionTrigger {
public:
    int calls = 0;
    void MakeAction() override { ++calls; }
};

}  // namespace game
