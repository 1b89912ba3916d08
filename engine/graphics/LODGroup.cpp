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
    for (auto& level : lods)
        for (auto& r : level.renderers)
            if (Renderer* renderer = r.Get()) renderer->lodHidden = false;
}

int LODGroup::LevelFor(const Camera& camera) const {
    float height = size;
    Vec3 centre = object().position();
    bool any = false;
    Bounds all;
    for (auto& level : lods) {
        for (auto& r : level.renderers) {
            if (Renderer* renderer = r.Get()) {
                Bounds b = renderer->bounds();
                all = any ? Encapsulate(all, b) : b;
                any = true;
            }
        }
    }
    if (any) {
        centre = all.Center();
        if (height <= 0) height = std::max({all.Size().x, all.Size().y, all.Size().z});
    }
    // The fraction of the screen's height the group covers.
    float fraction = 1;
    if (camera.orthographic) {
        fraction = height / std::max(2 * camera.orthographicSize, 1e-4f);
    } else {
        float distance = std::max(math::Distance(camera.object().position(), centre), 1e-4f);
        float halfFov = math::Clamp(camera.fieldOfView, 0.01f, 179.0f) * 0.5f * math::kDegToRad;
        fraction = height / (2 * distance * std::tan(halfFov));
    }
    fraction *= QualitySettings::lodBias();
    for (size_t i = 0; i < lods.size(); ++i)
        if (fraction >= lods[i].screenRelativeHeight) return int(i);
    return int(lods.size());
}

}  // namespace eng
