/*
 * Registers the message entries' scene fields and looks up their text and icon by searching the
 * entry's own objects. Those looked-up references are not registered fields, so FindComponents has
 * to run before they are used.
 */
#include "level/gui/notes/MessageItems.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

COMPONENT(SmsItem, Component) {
    FIELD(objectiveCode);
    FIELD(noteIcon);
    FIELD(pic);
}

COMPONENT(MmsItem, Component) {
    FIELD(objectiveCode);
    FIELD(mmsPic);
}

COMPONENT(ObjectiveItem, Component) { FIELD(objectiveCode); }

COMPONENT(StandardNoteElement, Component) {}

COMPONENT(DiaryHelper, Component) {}

void SmsItem::FindComponents() { objectiveText = object().GetComponentInChildren<Text>(true); }

void SmsItem::SetNoteIcon() {
    if (pic) pic->sprite = noteIcon;
}

void MmsItem::FindComponents() { objectiveText = object().GetComponentInChildren<Text>(true); }

void ObjectiveItem::FindComponents() {
    objectiveText = object().GetComponentInChildren<Text>(true);
    Object* icon = object().Find("icon");
    // Without an "icon" child the reference is reset to null, so users must check it.
    objectiveIcon = icon ? icon->GetComponentInChildren<Image>(true) : nullptr;
}

}  // namespace game
