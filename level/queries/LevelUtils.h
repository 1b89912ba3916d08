#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace eng {
class Camera;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace eng

namespace game {

/// Level questions: what the camera sees, the nearest living team member,
/// gathering and reviving the team, small list operations. Also the flag that
/// mutes member chatter while a scripted dialog runs.
class LevelUtils {
public:
    LevelUtils() = delete;

    static constexpr float kMemberSearchLimit = 999;  // metres; farther members are not offered
    static constexpr float kGatherDistance = 3;       // members farther from the leader are brought in
    static constexpr float kGatherScatter = 0.5f;     // metres of random spread behind the leader

    static inline ClassWide<bool> dialogInProgress{false};

    /// Whether the object's position lies inside the camera's view, whatever
    /// stands in between (the spawn points' test).
    static bool IsVisibleByCamera(const Camera& camera, const Object& object);
    /// Whether the renderer's bounds meet the camera's view frustum.
    static bool IsVisibleByCamera(const Camera& camera, const SkinnedMeshRenderer& renderer);
    static bool IsVisibleByCamera(const Camera& camera, const MeshRenderer& renderer);
    /// Level geometry lies between the player's camera and the enemy.
    static bool BehindTheWall(const Object& enemy);
    static float GetSqrMagnitude(Vec3 pos1, Vec3 pos2);
    /// The nearest living member, else slot 0 dead or alive.
    static Object* GetAvailablePlayer(Vec3 myPos);
    /// Brings the members to the controlled one and revives the dead.
    static void ReviveTeam();
    /// A new list with pushItem first, then as many old entries as `limit` allows.
    static std::vector<Ref<Object>> BuiltInPush(const std::vector<Ref<Object>>& arr, Ref<Object> pushItem, int limit);
    static bool CheckForDouble(const std::vector<Ref<Object>>& arr, const Ref<Object>& item);
};

}  // namespace game
