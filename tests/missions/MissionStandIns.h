#pragma once
// What the mission triggers call in tests: a link that counts its calls.
#include "engine/scene/Component.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// A chain link that counts its calls.
class CountingLink : public ProtoMissionTrigger {
public:
    int calls = 0;
    void MakeAction() override { ++calls; }
};

}  // namespace game
