#include "characters/member/CloseCameraHider.h"

#include "engine/graphics/Renderer.h"

namespace game {
namespace {

void SetHidden(Object& member, bool hidden) {
    // Inactive children count too: a weapon switched in later must not show.
    for (Renderer* renderer : member.GetComponentsInChildren<Renderer>(true)) renderer->hidden = hidden;
}

}  // namespace

bool CloseCameraHider::Inside(const Object& member, Vec3 eye, float margin) {
    Vec3 up = member.up();
    Vec3 offset = eye - member.position();
    float height = glm::dot(offset, up);
    Vec3 across = offset - up * height;
    return height > -margin && height < kBodyHeight + margin && glm::length(across) < kHideRadius + margin;
}

void CloseCameraHider::Update(Object* member, Vec3 eye) {
    if (hidden_ && hidden_.Get() != member) Show();
    if (!member) return;
    if (hidden_) {
        if (Inside(*member, eye, kShowMargin)) {
            SetHidden(*member, true);  // keeps up with weapons taken up meanwhile
            return;
        }
        Show();
        return;
    }
    if (!Inside(*member, eye, 0)) return;
    hidden_ = member;
    SetHidden(*member, true);
}

void CloseCameraHider::Show() {
    if (Object* member = hidden_.Get()) SetHidden(*member, false);
    hidden_ = nullptr;
}

}  // namespace game
