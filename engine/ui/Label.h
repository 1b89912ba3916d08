#pragma once
// Immediate labels, drawn from a component's OnGui step: a text in a pixel
// rectangle measured from the top left of the screen. The rectangle places
// the text but does not clip it.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace eng {

struct LabelStyle {
    std::string font{"Play"};
    int fontSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

namespace Gui {
void Label(const Rect& fromTopLeft, std::string_view text, const LabelStyle& style = {});
}

}  // namespace eng

namespace eng {

/// A fixed immediate label placed by scene data (debug read-outs, notes).
class LabelDisplay : public Component {
public:
    Rect rectFromTopLeft{10, 10, 300, 30};
    std::string text;
    std::string font{"Play"};
    int fontSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;

protected:
    void OnGui() override;
};

}  // namespace eng
