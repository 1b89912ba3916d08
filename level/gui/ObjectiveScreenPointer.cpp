/*
 * Each frame the target is projected through the player camera and this object is moved to the
 * resulting screen point, held inside the margins sideways but not vertically. The angle off the
 * view direction then sets the opacity of picture and label. OnStart must have found the camera
 * first; until camera and target are both set, the two graphics stay transparent.
 */
#include "level/gui/ObjectiveScreenPointer.h"

#include "engine/animation/Animation.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/runtime/LevelControl.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace game {

COMPONENT(ObjectiveScreenPointer, Component) {
    FIELD(distance);
    FIELD(pointerImage);
    FIELD(thisAnimation);
    FIELD(relativeOffset);
}

namespace {
void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}
}  // namespace

void ObjectiveScreenPointer::OnStart() {
    mainCamera = LevelControl::playerCamera.get();
    // Replaces any value from scene data: a screen 1920 pixels wide gives 57.6.
    relativeOffset = static_cast<float>(Screen::width()) * kEdgeMargin;
}

void ObjectiveScreenPointer::SetDestinationTarget(Object* target) {
    pointTarget = target;
    if (thisAnimation) thisAnimation->Play();
}

void ObjectiveScreenPointer::OnFrame() {
    if (!pointTarget || !mainCamera) {
        SetAlpha(pointerImage, 0);
        SetAlpha(distance, 0);
        return;
    }
    const Vec3 target = pointTarget->position();
    onScreenPosition = mainCamera->WorldToScreenPoint(target);
    Vec3 placed = onScreenPosition;
    placed.x = glm::clamp(placed.x, relativeOffset, static_cast<float>(Screen::width()) - relativeOffset);
    object().SetPosition(placed);

    const Object& camera = mainCamera->object();
    const Vec3 toTarget = target - camera.position();
    const float length = glm::length(toTarget);
    // A target exactly at the camera has no direction, so it counts as straight ahead instead of
    // dividing by zero.
    const float cosine = length > 0 ? glm::dot(camera.forward(), toTarget / length) : 1;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
    // Straight ahead gives 1, 90 degrees off gives 0.4 and 150 gives 0.
    const float alpha = (kFadeAngle - angle) / kFadeAngle;
    SetAlpha(pointerImage, alpha);
    SetAlpha(distance, alpha);
    // Halves go to the even neighbour: 12.5 m shows 12.
    if (distance) distance->SetText(std::to_string(static_cast<long>(std::nearbyint(length))) + "m");
}

}  // namespace game
