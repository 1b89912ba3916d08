#pragma once
// Text assets as component fields: scene data names them by resource path.
#include "engine/graphics/AssetField.h"
#include "engine/resources/Resources.h"

KV_ASSET_FIELD(eng::TextAsset);
