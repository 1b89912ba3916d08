/*
 * Sets the label on its own object once, at start, according to the platform; an object without a
 * Text component is left alone.
 */
#include "hub/tools/VerLoader.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"

namespace game {

COMPONENT(VerLoader, Component) {}

void VerLoader::OnStart() {
    Text* label = object().GetComponent<Text>();
    if (!label) return;
    const std::string platform = Application::PlatformKind();
    if (platform == "android") label->SetText("ver: " + Application::Version());
    if (platform == "iphone") label->SetText("");
}

}  // namespace game
