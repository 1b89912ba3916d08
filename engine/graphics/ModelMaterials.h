#pragma once
// Materials made from a model's own, for renderers that name none.
#include <memory>
#include <string_view>

namespace eng {

class Material;
class Mesh;

/// A "Standard" material (or its transparent kind) with the model
/// material's colour, picture and glow; nullptr when the mesh has none.
/// Made once per model and material.
std::shared_ptr<Material> ModelMaterialFor(std::string_view modelPath, const Mesh& mesh);

}  // namespace eng
