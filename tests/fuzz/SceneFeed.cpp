/*
 * Builds the bytes as a scene in the shared world, then parses them as a template with a fresh
 * context, resetting the world before each so that nothing from an earlier reading lingers.
 */
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "tests/fuzz/Feeds.h"

#include <string>

namespace fuzz {

void FeedScene(std::string_view bytes) {
    eng::World& world = eng::World::Get();
    world.Reset();
    {
        eng::ReadContext context;
        eng::SceneFiles::BuildFromText(world, bytes, "resources/Scenes/Fuzzed.yaml", context);
    }
    world.Reset();
    eng::ReadContext context;
    auto tree = eng::SceneFiles::ReadTemplate(bytes, "resources/Prefabs/Fuzzed.yaml", context);
    if (tree) eng::World::CopyTree(*tree);  // the copy remaps every reference inside it
}

}  // namespace fuzz
