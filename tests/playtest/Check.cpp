// `check`: loads every scene, template and table and cross-checks them.
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "tests/playtest/Commands.h"

#include <cstdio>
#include <set>

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Extensionless resource paths of the YAML files in a folder, or below it.
std::vector<std::string> YamlFiles(const std::string& folder, bool below) {
    std::vector<std::string> out;
    fs::path root = eng::Resources::Root();
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    auto add = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") return;
        fs::path rel = fs::relative(entry.path(), root);
        out.push_back((rel.parent_path() / rel.stem()).generic_string());
    };
    if (below) {
        for (auto& entry : fs::recursive_directory_iterator(root / folder, ec)) add(entry);
    } else {
        for (auto& entry : fs::directory_iterator(root / folder, ec)) add(entry);
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// Scene parts (pieces of levels placed as templates) live in Scenes/ subfolders.
std::vector<std::string> SceneParts() {
    std::vector<std::string> out;
    fs::path root = eng::Resources::Root() / "Scenes";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory())
            for (auto& part : YamlFiles("Scenes/" + entry.path().filename().string(), true)) out.push_back(part);
    return out;
}

void CollectClasses(const eng::Object& o, std::set<std::string>& used) {
    for (auto& c : o.components()) used.insert(c->GetClass().name);
    for (auto& child : o.children()) CollectClasses(*child, used);
}

}  // namespace

int CheckContent(const fs::path& resources, bool unusedOnly) {
    int errors = 0;
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Error) ++errors;
    });
    eng::Resources::SetRoot(resources.empty() ? DefaultResources() : resources);
    eng::World& world = eng::World::Get();
    std::set<std::string> used;
    std::vector<std::string> scenes = YamlFiles("Scenes", false);
    for (auto& path : scenes) {
        world.Reset();
        eng::SceneFiles::Build(world, path.substr(std::string("Scenes/").size()));
        for (auto& root : world.roots()) CollectClasses(*root, used);
    }
    world.Reset();
    std::vector<std::string> templates = YamlFiles("Prefabs", true);
    for (auto& part : SceneParts()) templates.push_back(part);
    for (auto& path : templates) {
        eng::Prefab prefab = eng::Prefab::Load(path);
        if (prefab) CollectClasses(*prefab, used);
    }
    for (auto& problem : eng::ContentChecks::RunAll()) eng::Log::Error("{}", problem);
    eng::Log::RemoveListener(listener);
    if (unusedOnly) {
        for (const eng::ClassInfo* info : eng::Reflection::AllClasses())
            if (!info->engineClass && info->create && !used.contains(info->name))
                std::printf("%s\n", info->name.c_str());
        return 0;
    }
    std::printf("checked %zu scenes and %zu templates: %d problem%s\n", scenes.size(), templates.size(), errors,
                errors == 1 ? "" : "s");
    return errors == 0 ? 0 : 1;
}

}  // namespace playtest
