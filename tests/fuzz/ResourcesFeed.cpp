/*
 * Hands the given folder to the engine as its resource root.
 */
#include "engine/resources/Resources.h"
#include "tests/fuzz/Feeds.h"

namespace fuzz {

void UseResources(const std::filesystem::path& resources) { eng::Resources::SetRoot(resources); }

}  // namespace fuzz
