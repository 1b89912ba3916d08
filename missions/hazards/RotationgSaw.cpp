/*
 * Turns its own object about its forward axis, scaled by frame time so the rate holds at any frame
 * rate, and hands each touch to HazardContact with the "Kill" message.
 */
#include "missions/hazards/RotationgSaw.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/hazards/HazardContact.h"

namespace game {

COMPONENT(RotationgSaw, Component) { FIELD(speed); }

void RotationgSaw::OnStart() { thisTransform = &object(); }

void RotationgSaw::OnFrame() {
    if (thisTransform)
        thisTransform->RotateAround(thisTransform->position(), thisTransform->forward(), speed * Time::delta);
}

void RotationgSaw::OnTriggerEnter(Collider* col) { HazardContact::Kill(col, "Kill"); }

}  // namespace game
