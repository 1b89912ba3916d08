#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// One member's loadout, as the level controller spawns it.
struct TeamMember {
    /// "Prefabs/Characters/BotPrefab" for every member but the first, who is
    /// the scene's "Player".
    Prefab memberPrefab;
    int memberId = 0;  // character id
    int meleeLevel = 0;
    int memberDefaultWeapon = 0;
    int memberPrimaryWeapon = 0;    // -1 = none
    int memberSecondaryWeapon = 0;  // -1 = none
    /// Kept when the player continues a mission in place.
    Vec3 memberPosition{0};
    Quat memberRotation{1, 0, 0, 0};
    /// The skin: the template whose first skinned renderer holds the mesh, and
    /// the material's path (see ModelSkin for why these are not resources yet).
    Prefab skinMesh;
    std::string skinMat;
};

}  // namespace game
