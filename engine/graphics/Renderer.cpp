/*
 * Keeps the registry of enabled renderers that a camera pass walks, and the box arithmetic for
 * culling. Enabling adds a renderer; disabling or destruction removes it. Materials stay shared
 * until material() swaps the first one for a copy.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Registry.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Renderer, Component) {
    FIELD(materials);
    FIELD(sortingOrder);
}

namespace {
Registry<Renderer>& Renderers() {
    static Registry<Renderer> registry;
    return registry;
}
}  // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other), materials(other.materials), sortingOrder(other.sortingOrder) {}

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    // The centre moves; the half extent grows by the absolute rotation and scale.
    Vec3 centre = math::TransformPoint(m, local.Center());
    Vec3 half = local.Size() * 0.5f;
    Vec3 extent{0};
    // A box with half extents 2 and 1 turned 90 degrees about z gets 1 and 2; without abs,
    // negative matrix entries would shrink the extent.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(m[axis])) * half[axis];
    return {centre - extent, centre + extent};
}

Bounds Encapsulate(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

const std::vector<Renderer*>& Renderer::All() { return Renderers().items(); }

void Renderer::OnEnable() { Renderers().Add(this); }
void Renderer::OnDisable() { Renderers().Remove(this); }
Renderer::~Renderer() { Renderers().Remove(this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(material);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials.empty()) return nullptr;
    // The flag limits this to one copy; SetSharedMaterial clears it, so the next call copies
    // again.
    if (!ownsMaterial_ && materials.front()) {
        materials.front() = materials.front()->Copy();
        ownsMaterial_ = true;
    }
    return materials.front();
}

}  // namespace eng
