#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace eng {
class Animation;
class Camera;
class Image;
class Text;
}  // namespace eng

namespace game {

/// An on-screen pointer that follows a world target: an objective marker or
/// the marker of a downed member. It fades as the target leaves the view and
/// shows the distance in whole metres.
class ObjectiveScreenPointer : public Component {
public:
    static constexpr float kFadeAngle = 150;     // degrees off the view where it vanishes
    static constexpr float kEdgeMargin = 0.03f;  // of the screen width

    Ref<Text> distance;
    Ref<Image> pointerImage;
    Ref<Camera> mainCamera;
    /// None: hidden.
    Ref<Object> pointTarget;
    /// Screen pixels and depth, as last projected.
    Vec3 onScreenPosition{0};
    Ref<Animation> thisAnimation;
    std::string pointerCode;
    float relativeOffset = 10;  // pixels

    void OnStart() override;
    void OnFrame() override;
    virtual void SetDestinationTarget(Object* target);
};

}  // namespace game
