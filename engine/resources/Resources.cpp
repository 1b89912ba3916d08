/*
 * Finds files below one root folder and keeps what was loaded from them in a process-wide cache. A
 * load goes through LoadErased, which looks in the cache first, then has FindFile check the path
 * and try the endings, and then calls the type's own loader. The cache shares ownership with its
 * users, so dropping an entry never takes a resource from someone who still holds it.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;
namespace {

struct Cache {
    fs::path root = "resources";
    // The type is part of the key, so one path loaded as two types makes two entries. The type
    // also makes the cast back from void in Load correct.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::string Trimmed(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

}  // namespace

std::optional<std::string> ResourceFile::ReadAll() const {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::shared_ptr<TextAsset> TextAsset::LoadResource(const ResourceFile& file) {
    auto text = file.ReadAll();
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->path = file.path;
    asset->text = std::move(*text);
    return asset;
}

void Resources::SetRoot(fs::path root) {
    cache().root = std::move(root);
    // The keys don't contain the root, so entries from the old folder would otherwise answer for
    // the new one.
    ClearCache();
}

const fs::path& Resources::Root() { return cache().root; }

fs::path Resources::FindRoot(const fs::path& executable) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
    // Tries the program's own folder and then up to three above it. For /g/build/release/game that
    // is /g/build/release, /g/build, /g and /, and the first with resources/Scenes wins.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        if (fs::is_directory(dir / "resources" / "Scenes", ec)) return dir / "resources";
        dir = dir.parent_path();
    }
    return "resources";
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Checks whole parts between slashes, so "a/../b" is refused while "a..b" passes. With a
    // trailing slash, start equals the size and the last part is empty, which ends the loop.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<ResourceFile> Resources::FindFile(std::string_view path, std::span<const std::string_view> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    std::error_code ec;
    // The order of the endings decides: with both Foo.txt and Foo.csv present, a TextAsset comes
    // from Foo.txt. The ending is appended, not replaced, so a dot in the name survives.
    for (auto extension : extensions) {
        fs::path full = Root() / (std::string(path) + std::string(extension));
        if (fs::is_regular_file(full, ec)) return ResourceFile{std::string(path), full};
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, std::span<const std::string_view> extensions) {
    std::string base = Trimmed(folder);
    std::vector<std::string> out;
    // An empty folder name means the root itself; IsSafePath would refuse it, so it skips that
    // check.
    if (!base.empty() && !IsSafePath(base)) return out;
    std::error_code ec;
    fs::path dir = Root() / base;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        std::string name = entry.path().stem().string();
        if (!base.empty()) name.insert(0, base + '/');
        out.push_back(std::move(name));
    }
    std::sort(out.begin(), out.end());
    // Foo.txt and Foo.csv both give "Foo", and LoadAll would return it twice. unique only removes
    // neighbours, so the sort has to come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto asset = Load<TextAsset>(path);
    if (!asset) return std::nullopt;
    return asset->text;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path,
                                            std::span<const std::string_view> extensions, const Loader& loader) {
    auto key = std::make_pair(type, std::string(path));
    auto& loaded = cache().loaded;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto file = FindFile(path, extensions);
    if (!file) return nullptr;
    std::shared_ptr<void> resource = loader(*file);
    if (!resource) {
        Log::Error("{}: can't be loaded", file->fullPath.string());
        return nullptr;
    }
    // Stored only after the loader has succeeded, so a missing or failed file is tried again at
    // the next Load.
    loaded[key] = resource;
    return resource;
}

// Drops the path under each type it was loaded as, so it walks the whole map instead of looking up
// one key.
void Resources::Unload(std::string_view path) {
    auto& loaded = cache().loaded;
    for (auto it = loaded.begin(); it != loaded.end();) {
        it = it->first.second == path ? loaded.erase(it) : std::next(it);
    }
}

void Resources::ClearCache() { cache().loaded.clear(); }

int Resources::UnloadUnused() {
    auto& loaded = cache().loaded;
    int dropped = 0;
    // A material held only by the cache holds its pictures: they are free
    // once it has gone, so the sweep repeats until it finds nothing.
    for (bool again = true; again;) {
        again = false;
        for (auto it = loaded.begin(); it != loaded.end();) {
            // A count of 1 is the cache's own reference. If a picture comes before its material,
            // the first pass sees 2 for the picture and drops the material, the second drops the
            // picture, and the third finds nothing: 2 dropped.
            if (it->second.use_count() == 1) {
                it = loaded.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

namespace AsyncLoads {
namespace {
bool& Waits() {
    static bool waits = false;
    return waits;
}
}  // namespace
void FinishOnFirstPoll(bool wait) { Waits() = wait; }
bool FinishesOnFirstPoll() { return Waits(); }
}  // namespace AsyncLoads

}  // namespace eng
