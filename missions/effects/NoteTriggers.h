#pragma once
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <memory>
#include <string>

namespace eng {
class Collider;
}

namespace game {

/// A volume that adds a note (with a photo, a picture note) to the pause
/// menu when a team member walks in; once.
class SMSTrigger : public Component {
public:
    std::string smsCode;
    std::shared_ptr<Sprite> photo;

    void OnTriggerEnter(Collider* other) override;
};

/// As SMSTrigger, with its own flag and overridable sending steps.
class AddSmsTrigger : public Component {
public:
    std::string smsCode;
    std::shared_ptr<Sprite> pic;
    bool objectiveAdded = false;

    void OnTriggerEnter(Collider* other) override;
    virtual void SendSMS();
    virtual void SendMMS();
};

/// A diary or a notebook prop that is read through its action point; it
/// carries nothing itself.
class ReadDiary : public Component {};

}  // namespace game
