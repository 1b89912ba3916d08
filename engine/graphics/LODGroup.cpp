/*
 * Picks a level of detail per camera by turning the bounds of a group's renderers into a biased
 * fraction of the screen's height and comparing it with each level's threshold. Enabled groups sit
 * in a shared registry that All exposes.
 */
#include "engine/graphics/LODGroup.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Registry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

RECORD(LODLevel) {
    FIELD(screenRelativeHeight);
    FIELD(renderers);
}

COMPONENT(LODGroup, Component) {
    FIELD(lods);
    FIELD(size);
}

namespace {
Registry<LODGroup>& Groups() {
    static Registry<LODGroup> registry;
    return registry;
}
}  // namespace

const std::vector<LODGroup*>& LODGroup::All() { return Groups().items(); }
void LODGroup::OnEnable() { Groups().Add(this); }
LODGroup::~LODGroup() { Groups().Remove(this); }
void LODGroup::OnDisable() {
    Groups().Remove(this);
    // Renderers hidden by level selection would otherwise stay hidden once the group is disabled.
    for (auto& level : lods)
        for (auto& r : level.renderers)
            if (Renderer* renderer = r.Get()) renderer->lodHidden = false;
}

float LODGroup::ScreenFraction(const Camera& camera, const Bounds& bounds, float height) {
    // A box of 2 x 5 x 3 metres counts as 5 metres tall.
    if (height <= 0) height = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    return camera.ScreenHeightFraction(bounds.Center(), height) * QualitySettings::lodBias();
}

int LODGroup::LevelFor(const Camera& camera) const {
    bool any = false;
    // Without a live renderer this stays a point at the object's position. The first renderer's
    // bounds replace it, so the object's origin doesn't stretch the box.
    Bounds all{object().position(), object().position()};
    for (auto& level : lods) {
        for (auto& r : level.renderers) {
            if (Renderer* renderer = r.Get()) {
                Bounds b = renderer->bounds();
                all = any ? Encapsulate(all, b) : b;
                any = true;
            }
        }
    }
    float fraction = ScreenFraction(camera, all, size);
    // The first match wins, so thresholds must descend: with 0.6 and 0.3, a fraction of 0.4 gives
    // level 1, and 0.1 gives 2, meaning none.
    for (size_t i = 0; i < lods.size(); ++i)
        if (fraction >= lods[i].screenRelativeHeight) return int(i);
    return int(lods.size());
}

}  // namespace eng
