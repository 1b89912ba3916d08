#pragma once
#include "engine/scene/Action.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <memory>
#include <string>

namespace eng {
class Collider;
class Material;
}  // namespace eng

namespace game {

KV_ENUM(mixType, mixIn, mixOut);

/// Fades a screen-like material's noise (a TV, a monitor wall) in to a limit
/// or out to 0. The value is written on the shared material, so every
/// screen that uses it changes together.
class TvNoiseMix : public ProtoMissionTrigger {
public:
    std::shared_ptr<Material> materialToChange;
    std::string mixVariableName = "_Mix";
    mixType mixMethod = mixType::mixIn;
    float mixSpeed = 0.2f;  // per second of game time
    float mixLimit = 0.5f;
    float noiseMix = 0;
    Action currentAction;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    TvNoiseMix();
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    virtual void Wait() {}
    virtual void MixIn();
    virtual void MixOut();

private:
    void Write(float value);
};

}  // namespace game
