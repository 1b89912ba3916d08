// The model reader lives in its own module; until it is linked in, a model
// load finds nothing, and renderers draw only meshes made by code.
#include "engine/model/Model.h"

namespace eng {

[[gnu::weak]] std::shared_ptr<ModelAsset> ModelAsset::LoadResource(const ResourceFile&) { return nullptr; }

}  // namespace eng
