/*
 * Hides the renderers of members the camera is inside and remembers those members in hidden_.
 * Update first lets go of members that are gone or no longer listed, then tests the listed ones,
 * using hidden_ to choose the margin.
 */
#include "characters/member/CloseCameraHider.h"

#include "characters/member/PlayerDamageReciever.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>

namespace game {
namespace {

void SetHidden(Object& member, bool hidden) {
    // Inactive children count too: a weapon switched in later must not show.
    for (Renderer* renderer : member.GetComponentsInChildren<Renderer>(true)) renderer->hidden = hidden;
}

bool IsDown(const Object& member) {
    auto* damage = member.GetComponent<PlayerDamageReciever>();
    return damage && damage->dead;
}

}  // namespace

bool CloseCameraHider::Inside(const Object& member, Vec3 eye, float margin) {
    Vec3 up = member.up();
    // Splits the offset into height along the member's up and distance across it. An eye 0.7 m to
    // the side at chest height is outside with margin 0, but inside with kShowMargin, as 0.7 is
    // below 0.75.
    Vec3 offset = eye - member.position();
    float height = glm::dot(offset, up);
    Vec3 across = offset - up * height;
    return height > -margin && height < kBodyHeight + margin && glm::length(across) < kHideRadius + margin;
}

bool CloseCameraHider::IsHidden(const Object* member) const {
    return member && std::ranges::any_of(hidden_, [&](const Ref<Object>& r) { return r.Get() == member; });
}

void CloseCameraHider::Update(const std::vector<Object*>& members, Vec3 eye) {
    std::erase_if(hidden_, [&](const Ref<Object>& r) {
        Object* member = r.Get();
        if (!member) return true;
        if (std::ranges::find(members, member) != members.end()) return false;
        SetHidden(*member, false);
        return true;
    });
    for (Object* member : members) {
        if (!member) continue;
        bool wasHidden = IsHidden(member);
        bool inside = !IsDown(*member) && Inside(*member, eye, wasHidden ? kShowMargin : 0);
        // Set again each frame while hidden: it keeps up with weapons taken up meanwhile.
        if (inside || wasHidden) SetHidden(*member, inside);
        if (inside && !wasHidden) hidden_.emplace_back(member);
        if (!inside && wasHidden) std::erase(hidden_, Ref<Object>(member));
    }
}

// Needed when Update will no longer be called, since the renderers keep their hidden flag until it
// is cleared.
void CloseCameraHider::ShowAll() {
    for (auto& r : hidden_)
        if (Object* member = r.Get()) SetHidden(*member, false);
    hidden_.clear();
}

}  // namespace game
