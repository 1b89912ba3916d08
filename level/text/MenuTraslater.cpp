/*
 * Swaps the code in each UI text for its translation once at start; the code itself is
 * overwritten.
 */
#include "level/text/MenuTraslater.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(MenuTraslater, Component) {}

void MenuTraslater::OnStart() {
    for (Text* text : object().GetComponentsInChildren<Text>(true)) text->text = GetTranslate::ByCode(text->text);
}

}  // namespace game
