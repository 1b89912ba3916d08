/*
 * Each frame, while updating is on, queries the probe controller at one point, eases the previous
 * tint toward the answer and passes it to the screen effect if the object has one.
 */
#include "rendering/probes/Receiver.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "rendering/probes/ColorProbeController.h"
#include "rendering/probes/ScreenColor.h"

namespace game {

COMPONENT(Receiver, Component) {
    FIELD_AS("auto", autoUpdate);
    FIELD(trackingObject);
    FIELD(maxDistance);
    FIELD(baseColor);
    FIELD(invalidColor);
    FIELD(fadeSpeed);
    FIELD(color);
    FIELD(lastColor);
}

namespace {
constexpr float kQueryRadius = 10;  // metres
}  // namespace

void Receiver::OnStart() {
    maxDistance = kQueryRadius;
    screenColor = object().GetComponent<ScreenColor>();
}

void Receiver::OnFrame() {
    if (!autoUpdate) return;
    Vec3 point = trackingObject ? trackingObject->position() : object().position();
    color = ColorProbeController::GetColor(point, maxDistance, baseColor, invalidColor);
    // At the default speed of 1.5 a frame of 0.02 s closes 0.03 of the gap.
    lastColor = math::Lerp(lastColor, color, Time::delta * fadeSpeed);
    if (screenColor) screenColor->mainColor = lastColor;
}

}  // namespace game
