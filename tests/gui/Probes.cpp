/*
 * Registers the probe's method so that a message can reach it.
 */
#include "tests/gui/Probes.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(SsrProbe, Component) { MESSAGE(TurnSSR); }

}  // namespace game
