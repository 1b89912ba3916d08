/*
 * Gives the renderer a private material copy at creation, then zeroes one cut value on it per
 * action, in a fixed order.
 */
#include "missions/actions/ActionObjectTest.h"

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/Reflection.h"

#include <array>

namespace game {

COMPONENT(ActionObjectTest, Component) {
    FIELD(material);
    FIELD(myRenderer);
    FIELD(iteration);
    MESSAGE(MakeAction);
}

namespace {
// The limbs in the order they come off.
constexpr std::array<const char*, 5> kCuts{"_RLegCut", "_LLegCut", "_LHandCut", "_RHandCut", "_HeadCut"};
}  // namespace

void ActionObjectTest::OnCreate() {
    if (!material) {
        Log::Warning("{}: ActionObjectTest has no material", object().Path());
        return;
    }
    // The copy keeps cuts off the shared material and its other users.
    newMat = material->Copy();
    if (myRenderer) myRenderer->SetSharedMaterial(newMat);
}

void ActionObjectTest::MakeAction() {
    // After five actions from 0, iteration is 5 and further calls do nothing.
    if (iteration >= static_cast<int>(kCuts.size())) return;
    if (newMat) newMat->SetFloat(kCuts[iteration], 0);
    ++iteration;
}

}  // namespace game
