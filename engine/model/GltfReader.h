#pragma once
// The steps that turn a parsed glTF file into a ModelAsset in the game's
// frame. Each step checks what it reads and refuses the file by throwing
// BadModel with what is wrong; ModelAsset::LoadResource logs it with the
// file's name. Only the model service includes this.
#include "engine/model/Model.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tinygltf {
class Model;
}

namespace eng::gltf {

class BadModel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string& what);

/// The elements of an accessor as floats, `components` to an element. Integer
/// kinds are normalised when the accessor says so. NaN or infinity refuses.
std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int components, std::string_view what);
/// Whole numbers (indices, joints): unsigned byte, short or int kinds only.
std::vector<uint32_t> ReadUnsigned(const tinygltf::Model& file, int accessor, int components, std::string_view what);
/// The element count of an accessor, after checking that it exists.
size_t ElementCount(const tinygltf::Model& file, int accessor, std::string_view what);
/// The number of components of the accessor's element type (3 for VEC3).
int ComponentsOf(const tinygltf::Model& file, int accessor, std::string_view what);

void ReadNodes(const tinygltf::Model& file, ModelAsset& model);
void ReadSkins(const tinygltf::Model& file, ModelAsset& model);
void ReadMeshes(const tinygltf::Model& file, ModelAsset& model);
void ReadMaterials(const tinygltf::Model& file, ModelAsset& model);
void ReadClips(const tinygltf::Model& file, ModelAsset& model, std::string_view fileName);

}  // namespace eng::gltf
