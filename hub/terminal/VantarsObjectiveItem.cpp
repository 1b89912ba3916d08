/*
 * Binds a list entry to one objective or arena code and, on a tap, copies that code into the
 * menu's class-wide state. The menu also calls SetObjectiveData itself to choose an entry once it
 * has filled a list.
 */
#include "hub/terminal/VantarsObjectiveItem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(VantarsObjectiveItem, Component) {
    FIELD(label);
    FIELD(code);
    MESSAGE(SetObjectiveData);
}

void VantarsObjectiveItem::OnCreate() {
    butt = object().GetComponent<Button>();
    // The listener holds a Ref that it tests, not a bare pointer, so a tap arriving after the
    // entry is gone does nothing.
    Ref<VantarsObjectiveItem> self = this;
    if (Button* button = butt.Get())
        button->onClick.AddListener([self] {
            if (self) self->SetObjectiveData();
        });
}

void VantarsObjectiveItem::SetName(const std::string& newName) {
    if (Text* text = label.Get()) text->SetText(GetTranslate::ByCode(newName));
    code = newName;
}

void VantarsObjectiveItem::SetObjectiveData() {
    VantarsShelterMenu::currentObjectiveName = code;
    if (ObjectiveScreen* screen = VantarsShelterMenu::staticObjScreen.get())
        if (Text* title = screen->objectiveName.Get()) title->SetText(GetTranslate::ByCode(code));
    VantarsShelterMenu::FillDescription(code);
}

}  // namespace game
