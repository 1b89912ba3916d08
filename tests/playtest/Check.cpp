// `check`: loads every scene, template and table and cross-checks them.
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/checks/Rules.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Extensionless resource paths of the YAML files in a folder, or below it.
std::vector<std::string> YamlFiles(const std::string& folder, bool below) {
    // Gives an empty list when the folder is missing, so a content tree without it simply adds
    // nothing to the check.
    std::vector<std::string> out;
    fs::path root = eng::Resources::Root();
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) return out;
    auto add = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") return;
        // Paths are made relative to the resource root and lose their extension:
        // ROOT/Scenes/Yard.yaml becomes "Scenes/Yard", with forward slashes on every platform.
        fs::path rel = fs::relative(entry.path(), root);
        out.push_back((rel.parent_path() / rel.stem()).generic_string());
    };
    if (below) {
        for (auto& entry : fs::recursive_directory_iterator(root / folder, ec)) add(entry);
    } else {
        for (auto& entry : fs::directory_iterator(root / folder, ec)) add(entry);
    }
    // Directory iteration has no set order; sorting keeps the order of loading, and so of the
    // logged problems, the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

/// Scene parts (pieces of levels placed as templates) live in Scenes/ subfolders.
std::vector<std::string> SceneParts() {
    // Looks at the direct subfolders of Scenes and takes the files at any depth below each. Files
    // lying in Scenes itself are left out, since CheckContent builds those as whole scenes.
    std::vector<std::string> out;
    fs::path root = eng::Resources::Root() / "Scenes";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory())
            for (auto& part : YamlFiles("Scenes/" + entry.path().filename().string(), true)) out.push_back(part);
    return out;
}

/// Where the objects of a scene or template file were written; `path` is extensionless.
checks::Places PlacesOf(const std::string& path) {
    // Reads the raw bytes, without newline conversion. A file that cannot be opened yields empty
    // text rather than an error here.
    const std::string file = path + ".yaml";
    std::ifstream in(eng::Resources::Root() / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return checks::Places(file, text.str());
}

/// The templates that other templates are made from.
std::set<std::string> BaseTemplates(const std::vector<std::string>& templates) {
    // Parses each file's text without building its objects. The set lets CheckContent tell
    // CheckObjects which templates serve as a base for others.
    std::set<std::string> bases;
    for (auto& path : templates) {
        const checks::Places places = PlacesOf(path);
        bases.insert(places.templatesUsed().begin(), places.templatesUsed().end());
    }
    return bases;
}

/// Runs the cross-checks on one file's built objects.
void CheckObjects(const std::string& path, std::vector<eng::Object*> roots, bool scene, bool base) {
    // Problems go out through the error log, which is how they reach the count kept by
    // CheckContent's listener.
    const checks::Places places = PlacesOf(path);
    checks::Problems problems;
    checks::CheckFile({places, std::move(roots), scene, base}, problems);
    for (auto& problem : problems) eng::Log::Error("{}", problem);
}

// Adds the class names of an object and everything below it to `used`, which grows over all scenes
// and templates.
void CollectClasses(const eng::Object& o, std::set<std::string>& used) {
    for (auto& c : o.components()) used.insert(c->GetClass().name);
    for (auto& child : o.children()) CollectClasses(*child, used);
}

}  // namespace

// Scenes are built first, then templates, then the registered content checks run. The exit code is
// 0 only when no error was logged, except with `unusedOnly`, which always returns 0.
int CheckContent(const fs::path& resources, bool unusedOnly) {
    int errors = 0;
    // Counts every error logged from here on, so faults reported while loading fail the check just
    // as the cross-checks' problems do.
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Error) ++errors;
    });
    eng::Resources::SetRoot(resources.empty() ? DefaultResources() : resources);
    eng::World& world = eng::World::Get();
    std::set<std::string> used;
    std::vector<std::string> scenes = YamlFiles("Scenes", false);
    for (auto& path : scenes) {
        world.Reset();
        // Build takes the name without its folder: "Scenes/Yard" is passed as "Yard".
        eng::SceneFiles::Build(world, path.substr(std::string("Scenes/").size()));
        std::vector<eng::Object*> roots;
        for (auto& root : world.roots()) {
            CollectClasses(*root, used);
            roots.push_back(root.get());
        }
        CheckObjects(path, roots, true, false);
    }
    world.Reset();
    std::vector<std::string> templates = YamlFiles("Prefabs", true);
    for (auto& part : SceneParts()) templates.push_back(part);
    // Needs the complete list, scene parts included, because a template's base may come later in
    // the order.
    const std::set<std::string> bases = BaseTemplates(templates);
    for (auto& path : templates) {
        eng::Prefab prefab = eng::Prefab::Load(path);
        if (!prefab) continue;
        CollectClasses(*prefab, used);
        CheckObjects(path, {prefab.Get()}, false, bases.contains(path));
    }
    for (auto& problem : eng::ContentChecks::RunAll()) eng::Log::Error("{}", problem);
    // The listener holds a reference to the local `errors`, so it must go before either return.
    eng::Log::RemoveListener(listener);
    if (unusedOnly) {
        // Lists creatable classes outside the engine that no built scene or template carries. One
        // that is only added by code while the game runs can appear here too.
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
