#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ScreenColor;

/// On a camera: eases the screen tint toward the colour of the probes near
/// the camera (or near a tracked object).
class Receiver : public Component {
public:
    /// Updates the tint every frame ("auto" in scene data).
    bool autoUpdate = false;
    /// The point of the query; the receiver's own position when not set.
    Ref<Object> trackingObject;
    /// Radius of the query, metres; set to 10 again at the start step.
    float maxDistance = 10;
    /// What a lone far probe fades toward.
    Color baseColor{0.5f, 0.5f, 0.5f, 1};
    /// The colour when no probe is in reach.
    Color invalidColor{0.5f, 0.5f, 0.5f, 1};
    /// Share of the gap closed per second (times the frame's length).
    float fadeSpeed = 1.5f;
    /// The last queried colour.
    Color color;
    /// The eased tint handed to the effect.
    Color lastColor = Color::Clear();
    Ref<ScreenColor> screenColor;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
