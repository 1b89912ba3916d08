/*
 * Passes the "TurnSSR" message on to the linked component's enabled state, and ignores it without
 * a link.
 */
#include "rendering/reflections/SSRActivator.h"

#include "engine/scene/Reflection.h"
#include "rendering/reflections/RE_SSR.h"

namespace game {

COMPONENT(SSRActivator, Component) {
    FIELD(ssrScript);
    MESSAGE(TurnSSR);
}

void SSRActivator::TurnSSR(bool on) {
    if (ssrScript) ssrScript->SetEnabled(on);
}

}  // namespace game
