#pragma once
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// A mesh with its material: a character's skin or a melee weapon's look.
///
/// The renderer's mesh and material resources do not exist yet, so a skin is
/// held by where they come from: the template that carries the mesh (on its
/// own renderer for a melee weapon, on the first skinned renderer among its
/// children for a character skin) and the material's resource path, empty
/// when the material is that template renderer's own.
struct ModelSkin {
    ModelSkin() = default;
    ModelSkin(Prefab m, std::string mat) : mesh(std::move(m)), material(std::move(mat)) {}

    Prefab mesh;
    std::string material;
};

}  // namespace game
