#pragma once
// What every shop entry and slot does alike: take a tap of its button, and
// light up alone among its siblings when chosen.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/common/Game.h"

#include <functional>
#include <string>
#include <vector>

namespace game::shop {

/// Binds the button's click (the component's own button when none is set) to
/// the widget's select operation, for as long as the widget lives.
template <class W>
void BindTap(W& widget, Ref<Button>& butt, void (W::*select)()) {
    if (!butt) butt = widget.object().template GetComponent<Button>();
    Ref<W> self = &widget;
    if (Button* button = butt.Get())
        button->onClick.AddListener([self, select] {
            if (self) (self.Get()->*select)();
        });
}

/// Switches off the frame of every entry beside this one and lights its own.
template <class W>
void HighlightAlone(W& widget) {
    if (Object* parent = widget.object().parent())
        for (const auto& sibling : parent->children())
            if (auto* entry = sibling->template GetComponent<W>())
                if (Image* frame = entry->frame.Get()) frame->SetEnabled(false);
    if (Image* own = widget.frame.Get()) own->SetEnabled(true);
}

/// Moves the entries of a list into the order of the names given: the entry
/// whose name (as nameOf reads it) is names[k] goes to sibling position k.
template <class W, class NameOf>
void ArrangeInOrder(Object& list, const std::vector<std::string>& names, NameOf nameOf) {
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        for (const auto& child : list.children()) {
            auto* entry = child->template GetComponent<W>();
            if (entry && nameOf(*entry) == names[k]) {
                child->SetSiblingIndex(k);
                break;
            }
        }
    }
}

}  // namespace game::shop
