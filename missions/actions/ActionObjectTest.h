#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>

namespace eng {
class Material;
class SkinnedMeshRenderer;
}  // namespace eng

namespace game {

/// A test dummy for action points: each action cuts one more limb off its
/// skinned mesh by zeroing that limb's float on its own material copy.
class ActionObjectTest : public Component {
public:
    std::shared_ptr<Material> material;
    Ref<SkinnedMeshRenderer> myRenderer;
    std::shared_ptr<Material> newMat;
    int iteration = 0;

    void OnCreate() override;
    virtual void MakeAction();
};

}  // namespace game
