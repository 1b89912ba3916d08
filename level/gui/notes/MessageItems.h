#pragma once
// The entries of the pause menu's message list, each on the root of its
// template, and two empty markers that message content may carry.
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

/// A note or an SMS in the message list.
class SmsItem : public Component {
public:
    /// The code the entry was made from.
    std::string objectiveCode;
    Ref<Text> objectiveText;
    std::shared_ptr<Sprite> noteIcon;
    Ref<Image> pic;

    /// objectiveText = the first text on the entry or below it.
    virtual void FindComponents();
    virtual void SetNoteIcon();
    virtual void SetText() {}
};

/// A picture message in the message list.
class MmsItem : public Component {
public:
    std::string objectiveCode;
    Ref<Text> objectiveText;
    Ref<Image> mmsPic;

    virtual void FindComponents();
};

/// An objective line with its icon; kept for content, no template uses it.
class ObjectiveItem : public Component {
public:
    std::string objectiveCode;
    Ref<Text> objectiveText;
    Ref<Image> objectiveIcon;

    /// Also objectiveIcon = the first image on the child "icon" or below it.
    virtual void FindComponents();
    virtual void SetText() {}
};

/// Marks a note element in content; no behaviour.
class StandardNoteElement : public Component {};

/// Marks the diary in content; no behaviour.
class DiaryHelper : public Component {};

}  // namespace game
