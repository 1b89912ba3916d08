#include "engine/model/Model.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/Feeds.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace fuzz {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";

/// A private folder for the model file, so that any file it names beside
/// itself is looked for there.
const std::filesystem::path& ModelFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("korvath-fuzz-model-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

void FeedModel(std::string_view bytes) {
    const bool binary = bytes.starts_with(kBinaryMagic);
    eng::ResourceFile file;
    file.path = "Models/Fuzzed";
    file.fullPath = ModelFolder() / (binary ? "Fuzzed.glb" : "Fuzzed.gltf");
    {
        std::ofstream out(file.fullPath, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto model = eng::ModelAsset::LoadResource(file);
    if (!model) return;
    // What the game asks of a model it accepted.
    for (int node = 0; node < static_cast<int>(model->nodes.size()); ++node) model->NodePath(node);
    for (auto& clip : model->clips) model->FindClip(clip.name);
}

}  // namespace fuzz
