#include "engine/core/Log.h"
#include "engine/model/GltfReader.h"
#include "engine/model/Model.h"

#include <tiny_gltf.h>

namespace eng {

namespace {

/// Keeps images as the encoded files they are; the renderer decodes them.
bool KeepEncodedImage(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

bool Parse(const std::string& bytes, const ResourceFile& file, tinygltf::Model& out, std::string& error) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, nullptr);
    std::string warning;
    std::string baseDir = file.fullPath.parent_path().string();
    bool binary = file.fullPath.extension() == ".glb";
    bool ok = binary ? parser.LoadBinaryFromMemory(&out, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned int>(bytes.size()), baseDir)
                     : parser.LoadASCIIFromString(&out, &error, &warning, bytes.data(),
                                                  static_cast<unsigned int>(bytes.size()), baseDir);
    if (ok && error.empty()) return true;
    if (error.empty()) error = "it is not a glTF 2.0 file";
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return false;
}

}  // namespace

std::shared_ptr<ModelAsset> ModelAsset::LoadResource(const ResourceFile& file) {
    const std::string fileName = "resources/" + file.path + file.fullPath.extension().string();
    auto bytes = file.ReadAll();
    if (!bytes) {
        Log::Error("Model {} can't be read", fileName);
        return nullptr;
    }
    tinygltf::Model parsed;
    std::string error;
    try {
        if (!Parse(*bytes, file, parsed, error)) {
            Log::Error("Model {} is refused: {}", fileName, error);
            return nullptr;
        }
        auto model = std::make_shared<ModelAsset>();
        model->path = file.path;
        gltf::ReadNodes(parsed, *model);
        gltf::ReadSkins(parsed, *model);
        gltf::ReadMeshes(parsed, *model);
        gltf::ReadMaterials(parsed, *model);
        gltf::ReadClips(parsed, *model, fileName);
        return model;
    } catch (const std::exception& e) {
        // BadModel, or the parser's own complaint about malformed JSON.
        Log::Error("Model {} is refused: {}", fileName, e.what());
        return nullptr;
    }
}

namespace {

constexpr std::pair<WrapMode, std::string_view> kWrapNames[] = {
    {WrapMode::Default, "default"},   {WrapMode::Once, "once"},          {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingpong"}, {WrapMode::ClampForever, "clamp"}, {WrapMode::ClampForever, "hold"}};
}

bool ParseWrapMode(std::string_view text, WrapMode& out) {
    for (auto& [mode, name] : kWrapNames)
        if (name == text) {
            out = mode;
            return true;
        }
    return false;
}

std::string_view WrapModeName(WrapMode mode) {
    for (auto& [m, name] : kWrapNames)
        if (m == mode) return name;
    return "default";
}

const ClipData* ModelAsset::FindClip(std::string_view name) const {
    for (auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

int ModelAsset::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string ModelAsset::NodePath(int node) const {
    std::string path;
    for (int n = node; n >= 0 && n < static_cast<int>(nodes.size()); n = nodes[n].parent)
        path = path.empty() ? nodes[n].name : nodes[n].name + "/" + path;
    return path;
}

}  // namespace eng
