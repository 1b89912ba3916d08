#pragma once
// Static level geometry merged at scene load: the static mesh renderers that
// share a material and a layer, in cells of the level, become one mesh each,
// drawn in as few calls as their members allow. A member that is switched
// off is skipped; one that moves or changes its mesh or material leaves the
// batch and draws alone again.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

#include <functional>
#include <vector>

namespace eng::StaticBatcher {

void Build();
void Clear();
/// Hands over the draws of the batches in the frustum, one call a batch.
void Collect(const Camera& camera, const Frustum& frustum,
             const std::function<void(const Bounds&, int layer, std::vector<DrawRequest>&)>& visit);
int BatchCount();

}  // namespace eng::StaticBatcher
