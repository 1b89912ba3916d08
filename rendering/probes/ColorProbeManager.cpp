/*
 * Copies each probe's colour and world position into the controller at creation, so later changes
 * to a probe do not reach the queries.
 */
#include "rendering/probes/ColorProbeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "rendering/probes/ColorProbe.h"
#include "rendering/probes/ColorProbeController.h"

namespace game {

COMPONENT(ColorProbeManager, Component) { FIELD(maxColorProb); }

void ColorProbeManager::OnCreate() {
    ColorProbeController::SetMaxColorProbe(maxColorProb);
    // With no probes the list is empty but still handed over, replacing an earlier scene's
    // records.
    std::vector<ColorProbeData> records;
    for (ColorProbe* probe : World::Get().FindObjectsOfType<ColorProbe>())
        records.push_back({probe->GetColor(), probe->object().position()});
    if (!ColorProbeController::Init(&records)) Log::Info("ERROR: Failed to initialize ColorProbController.");
}

}  // namespace game
