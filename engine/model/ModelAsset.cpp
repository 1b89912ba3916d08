#include "engine/core/Log.h"
#include "engine/model/GltfReader.h"
#include "engine/model/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {

namespace {

/// Whether an image's buffer view lies inside its buffer. The parser hands
/// the view over without looking, so a view that runs past the end of its
/// buffer would be read beyond it.
bool ViewFitsBuffer(const tinygltf::Model& file, int view) {
    if (view < 0) return true;  // from a file or a data URI: the bytes are all there
    const auto& bufferView = file.bufferViews[static_cast<size_t>(view)];
    const auto& buffer = file.buffers[static_cast<size_t>(bufferView.buffer)];
    return bufferView.byteOffset <= buffer.data.size() &&
           bufferView.byteLength <= buffer.data.size() - bufferView.byteOffset;
}

/// Keeps images as the encoded files they are; the renderer decodes them.
bool KeepEncodedImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* file) {
    if (size < 0 || !ViewFitsBuffer(*static_cast<const tinygltf::Model*>(file), image->bufferView)) {
        if (error) *error += "image " + std::to_string(index) + " runs past the end of its buffer\n";
        return false;
    }
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

// Files a model names beside itself (images, buffers) are read only when they
// are plain files and their written path stays inside the resource folder: a
// URI must not reach the rest of the disk, and a folder or a device must not
// pass for a file. Links inside the folder are followed as the system does.
constexpr uintmax_t kMostExternalBytes = 256u << 20;

bool InsideResources(const std::string& path) {
    std::error_code ec;
    auto full = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec) return false;
    auto root = std::filesystem::absolute(Resources::Root(), ec).lexically_normal();
    if (ec) return false;
    if (!root.empty() && !root.has_filename()) root = root.parent_path();  // "a/b/" ends in an empty part
    auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    return rootEnd == root.end();
}

bool ExternalFileExists(const std::string& path, void*) {
    std::error_code ec;
    return InsideResources(path) && std::filesystem::is_regular_file(path, ec);
}

std::string KeepPath(const std::string& path, void*) { return path; }

bool ReadExternalFile(std::vector<unsigned char>* out, std::string* error, const std::string& path, void*) {
    std::error_code ec;
    if (!ExternalFileExists(path, nullptr)) {
        if (error) *error += "it names '" + path + "', which is no file inside the resource folder\n";
        return false;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMostExternalBytes) {
        if (error) *error += "it names '" + path + "', which is too large to read\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out->resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out->data()), static_cast<std::streamsize>(size))) {
        if (error) *error += "it names '" + path + "', which can't be read\n";
        return false;
    }
    return true;
}

bool RefuseWrite(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
    if (error) *error += "a model never writes files\n";
    return false;
}

bool Parse(const std::string& bytes, const ResourceFile& file, tinygltf::Model& out, std::string& error) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepEncodedImage, &out);
    parser.SetFsCallbacks({&ExternalFileExists, &KeepPath, &ReadExternalFile, &RefuseWrite, nullptr});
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
    for (int n = node; n >= 0 && n < static_cast<int>(nodes.size()); n = nodes[n].parent) {
        if (!path.empty()) path.insert(0, 1, '/');
        path.insert(0, nodes[n].name);
    }
    return path;
}

}  // namespace eng
