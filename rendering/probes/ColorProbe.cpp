/*
 * Reads and writes a probe's colour through its renderer's shared material; when that is missing,
 * a read gives black and a write changes nothing.
 */
#include "rendering/probes/ColorProbe.h"

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ColorProbe, Component) {}

namespace {

/// The probe's material, or nullptr after saying what is missing.
std::shared_ptr<Material> ProbeMaterial(const Component& probe, MeshRenderer*& renderer) {
    // Assigned before any return, so the caller's renderer is valid whenever a material comes
    // back.
    renderer = probe.object().GetComponent<MeshRenderer>();
    if (!renderer) {
        Log::Info("ERROR: No MeshRenderer.");
        return nullptr;
    }
    auto material = renderer->sharedMaterial();
    if (!material) Log::Info("ERROR: No Material.");
    return material;
}

}  // namespace

Color ColorProbe::GetColor() const {
    MeshRenderer* renderer = nullptr;
    auto material = ProbeMaterial(*this, renderer);
    return material ? material->color() : Color::Black();
}

void ColorProbe::SetColor(const Color& color) {
    MeshRenderer* renderer = nullptr;
    auto material = ProbeMaterial(*this, renderer);
    if (!material) return;
    // The shared material may serve other renderers too, so the colour goes on a copy set on this
    // renderer alone.
    auto copy = material->Copy();
    if (!copy) {
        Log::Info("ERROR: Failed to copy material.");
        return;
    }
    copy->SetColor(color);
    renderer->SetSharedMaterial(copy);
}

}  // namespace game
