#pragma once
// A template's renderers take their meshes and materials only when an
// instance of it is created. Code that knows it will place a template later
// (an arena's coming waves) loads them ahead and holds them here: the first
// instance then finds them converted, so it neither stalls nor raises memory
// mid-fight. The template itself is left untouched, since derived templates
// copy its renderers and may name other models.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Material;
class Mesh;
class Object;

class PreloadedMeshes {
public:
    /// Loads the mesh and the model's material of every renderer and mesh
    /// filter in the tree, inactive objects included.
    void Add(const Object& root);

private:
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<std::shared_ptr<Material>> materials_;
    void Hold(const std::string& model, const std::string& mesh, bool modelMaterial);
};

}  // namespace eng
