/*
 * Answers visibility and team questions from the camera and the team lists that LevelControl
 * shares, and gathers and revives the team. Most functions only read that state; ReviveTeam
 * changes it by moving members, copying the leader's sector to them and reviving the dead. Results
 * that are object pointers can be null.
 */
#include "level/queries/LevelUtils.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "level/runtime/LevelControl.h"

namespace game {

bool LevelUtils::IsVisibleByCamera(const Camera& camera, const Object& object) {
    // In front of the camera and inside the picture: the projection carries
    // the camera's field of view and aspect.
    Vec3 viewport = camera.WorldToViewportPoint(object.position());
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool LevelUtils::IsVisibleByCamera(const Camera& camera, const SkinnedMeshRenderer& renderer) {
    // Bounds are tested rather than the position, so a body partly in the picture counts although
    // its origin is outside.
    return camera.IsVisible(renderer.bounds());
}

bool LevelUtils::IsVisibleByCamera(const Camera& camera, const MeshRenderer& renderer) {
    return camera.IsVisible(renderer.bounds());
}

bool LevelUtils::BehindTheWall(const Object& enemy) {
    Camera* camera = LevelControl::playerCamera.get().Get();
    if (!camera) return false;
    return Physics::Linecast(camera->object().position(), enemy.position(), Layers::Mask(Layers::kLevel));
}

// Compare the result with a squared distance: an offset of (3, 0, 4) gives 25, so a 5 metre limit
// is 25 here.
float LevelUtils::GetSqrMagnitude(Vec3 pos1, Vec3 pos2) {
    Vec3 d = pos1 - pos2;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

Object* LevelUtils::GetAvailablePlayer(Vec3 myPos) {
    const auto& team = LevelControl::staticTeam.get();
    const auto& damage = LevelControl::teamDamage.get();
    Object* nearest = nullptr;
    float best = kMemberSearchLimit;
    // The two lists are parallel: slot i in both belongs to the same member. The loop stops at the
    // shorter one, and empty slots are skipped.
    for (size_t i = 0; i < team.size() && i < damage.size(); ++i) {
        if (!team[i] || !damage[i] || damage[i]->dead) continue;
        float distance = math::Distance(team[i]->position(), myPos);
        if (distance >= best) continue;  // equally near: the earlier slot stays
        nearest = team[i].Get();
        best = distance;
    }
    if (nearest) return nearest;
    // Reached when nobody is alive or the living are all 999 metres away or more, so the caller
    // may get a dead member, or null.
    return team.empty() ? nullptr : team.front().Get();
}

void LevelUtils::ReviveTeam() {
    const auto& team = LevelControl::staticTeam.get();
    Object* leader = nullptr;
    for (const auto& member : team) {
        auto* machine = member ? member->GetComponent<PlayerStateMachine>() : nullptr;
        if (machine && machine->controlledByPlayer) leader = member.Get();
    }
    // Without a controlled member there is no place to gather, so nobody is moved or revived.
    if (!leader) return;
    auto* leaderAi = leader->GetComponent<CharacterAI>();
    int sector = leaderAi ? leaderAi->characterInSector : 0;
    for (const auto& member : team) {
        if (!member || member.Get() == leader) continue;
        if (math::Distance(member->position(), leader->position()) > kGatherDistance) {
            // One forward vector behind the leader, plus 0 to 0.5 metres along the world's x and z
            // axes, which keeps members from landing on the same spot.
            Vec3 behind = leader->position() - leader->forward() +
                          Vec3(Random::Range(0.0f, kGatherScatter), 0, Random::Range(0.0f, kGatherScatter));
            auto* agent = member->GetComponent<NavMeshAgent>();
            // The agent is off while the position is written, so the jump is not made under an
            // active agent.
            if (agent) agent->SetEnabled(false);
            member->SetPosition(behind);
            if (agent) agent->SetEnabled(true);
        }
        if (auto* ai = member->GetComponent<CharacterAI>()) ai->characterInSector = sector;
    }
    // Reviving comes after gathering, so the dead get up beside the leader. The leader is included
    // in this pass.
    for (const auto& member : team) {
        auto* damage = member ? member->GetComponent<PlayerDamageReciever>() : nullptr;
        if (damage && damage->dead) damage->InstantRevive();
    }
}

std::vector<Ref<Object>> LevelUtils::BuiltInPush(const std::vector<Ref<Object>>& arr, Ref<Object> pushItem, int limit) {
    size_t n = arr.size();
    // With old entries [a, b] and new item p, limit 3 gives [p, a, b], limit 2 gives [p, a] and
    // limit 1 gives [p]. The max keeps a negative limit from turning into a huge unsigned number.
    // Even limit 0 returns the new item, because the list starts with it.
    size_t length = n < size_t(std::max(limit, 0)) ? n + 1 : (n == size_t(std::max(limit, 0)) ? n : 1);
    std::vector<Ref<Object>> pushed{pushItem};
    for (size_t i = 0; pushed.size() < length; ++i) pushed.push_back(arr[i]);
    return pushed;
}

bool LevelUtils::CheckForDouble(const std::vector<Ref<Object>>& arr, const Ref<Object>& item) {
    return std::find(arr.begin(), arr.end(), item) != arr.end();
}

}  // namespace game
