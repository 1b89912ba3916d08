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

/// Extensionless resource paths of the YAML files below a folder.
std::vector<std::string> YamlFilesBelow(const std::string& folder) {
    std::vector<std::string> out;
    fs::path root = eng::Resources::Root();
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    for (auto& entry : fs::recursive_directory_iterator(root / folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        fs::path rel = fs::relative(entry.path(), root);
        out.push_back((rel.parent_path() / rel.stem()).generic_string());
    }
    std::sort(out.begin(), out.end());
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
    std::vector<std::string> scenes = YamlFilesBelow("Scenes");
    for (auto& path : scenes) {
        world.Reset();
        eng::SceneFiles::Build(world, path.substr(std::string("Scenes/").size()));
        for (auto& root : world.roots()) CollectClasses(*root, used);
    }
    world.Reset();
    std::vector<std::string> templates = YamlFilesBelow("Prefabs");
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
