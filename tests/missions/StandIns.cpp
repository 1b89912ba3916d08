#include "engine/scene/Reflection.h"
#include "tests/missions/MissionStandIns.h"

namespace game {

COMPONENT(CountingLink, ProtoMissionTrigger) {}

/// Takes the reflections switch that the in-game interface sends to the player camera.
class SsrProbe : public Component {
public:
    void TurnSSR(bool) {}
};

COMPONENT(SsrProbe, Component) { MESSAGE(TurnSSR); }

}  // namespace game
