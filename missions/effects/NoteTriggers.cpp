/*
 * Adds notes through NoteHelper when a team member enters a volume, choosing the picture form when
 * an image is set. After sending, a trigger turns its collider off but leaves its object active.
 */
#include "missions/effects/NoteTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "level/gui/notes/NoteHelper.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(SMSTrigger, Component) {
    FIELD(smsCode);
    FIELD(photo);
}

COMPONENT(AddSmsTrigger, Component) {
    FIELD(smsCode);
    FIELD(pic);
    FIELD(objectiveAdded);
    MESSAGE(SendSMS);
    MESSAGE(SendMMS);
}

COMPONENT(ReadDiary, Component) {}

namespace {

// Only the collider goes off, so the rest of the object carries on. An object without one is left
// as it is.
void DisableOwnCollider(Component& trigger) {
    if (auto* own = trigger.GetComponent<Collider>()) own->SetEnabled(false);
}

}  // namespace

void SMSTrigger::OnTriggerEnter(Collider* other) {
    if (!IsTeamMember(other)) return;
    if (photo)
        NoteHelper::AddMMS(smsCode, photo);
    else
        NoteHelper::AddSMS(smsCode);
    DisableOwnCollider(*this);
}

void AddSmsTrigger::OnTriggerEnter(Collider* other) {
    // The flag is a registered field, so a trigger whose data already has it set does not send on
    // contact. It is raised before sending. SendSMS and SendMMS called as messages neither test
    // nor set it.
    if (objectiveAdded || !IsTeamMember(other)) return;
    objectiveAdded = true;
    if (pic)
        SendMMS();
    else
        SendSMS();
    DisableOwnCollider(*this);
}

void AddSmsTrigger::SendSMS() { NoteHelper::AddSMS(smsCode); }

void AddSmsTrigger::SendMMS() { NoteHelper::AddMMS(smsCode, pic); }

}  // namespace game
