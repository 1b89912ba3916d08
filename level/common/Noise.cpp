/*
 * Sends one "HearSound" message for each collider on the hearing layer within a sphere around the
 * source.
 */
#include "level/common/Noise.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Value.h"
#include "level/common/SoundParemeters.h"

namespace game {

void MakeNoise(Object& source, float panicForce, float radius) {
    SoundParemeters noise(&source, panicForce);
    for (Collider* hearer : Physics::OverlapSphere(source.position(), radius, kHearingMask)) {
        // Null colliders and those without an object are skipped.
        if (hearer && hearer->GetObject()) hearer->GetObject()->SendMessage("HearSound", Value::Record(noise), false);
    }
}

}  // namespace game
