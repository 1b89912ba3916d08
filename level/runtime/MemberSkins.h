#pragma once
#include "engine/scene/Object.h"
#include "level/common/Game.h"
#include "level/progress/ModelSkin.h"

namespace game {

/// Gives a member's body (the first skinned renderer among its children) the
/// mesh of the skin template's own body, bound to the member's skeleton, and
/// the skin's material. A skin without a template leaves the body as it is.
void ApplyBodySkin(Object& member, const ModelSkin& skin);

/// Gives the knife's renderer (on the knife or below it) the mesh and
/// material of the melee weapon's template.
void ApplyMeleeSkin(Object& knife, const ModelSkin& skin);

}  // namespace game
