#pragma once
// What the game loads, by type and extensionless path below the resource
// folder ("Settings/Weapons", "Prefabs/Characters/BotPrefab"). Loads are
// cached, since code repeats them constantly. A missing resource quietly gives
// none, as does an absolute path or one that leaves the resource tree.
//
// A resource type T declares the file endings it is made from and how:
//     static constexpr std::array<std::string_view, 1> kExtensions{".png"};
//     static std::shared_ptr<T> LoadResource(const ResourceFile& file);
#include <array>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

namespace eng {

struct ResourceFile {
    std::string path;                // extensionless, as asked for: "Settings/Weapons"
    std::filesystem::path fullPath;  // the file found for it
    /// The whole file, byte for byte; empty optional when it can't be read.
    std::optional<std::string> ReadAll() const;
};

/// A text table or any other text, byte for byte.
struct TextAsset {
    static constexpr std::array<std::string_view, 4> kExtensions{".txt", ".tsv", ".csv", ".yaml"};
    static std::shared_ptr<TextAsset> LoadResource(const ResourceFile& file);

    std::string path;
    std::string text;
};

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    /// The resource folder beside the program or above it (build/release/..),
    /// so the game runs from any working directory.
    static std::filesystem::path FindRoot(const std::filesystem::path& executable);

    /// Relative, no "..", no backslash, no NUL: the only paths ever opened.
    static bool IsSafePath(std::string_view path);
    static std::optional<ResourceFile> FindFile(std::string_view path, std::span<const std::string_view> extensions);
    /// Extensionless paths of the files in a folder (not below it) with one of
    /// the endings, sorted. A trailing slash is fine; a missing folder gives none.
    static std::vector<std::string> ListFolder(std::string_view folder, std::span<const std::string_view> extensions);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);
    /// The text of a text asset, or nullopt.
    static std::optional<std::string> LoadText(std::string_view path);

    /// Drops a cached load; the next Load reads the file again.
    static void Unload(std::string_view path);
    static void ClearCache();
    /// Drops the cached loads that nothing else holds any more, and then the
    /// ones that only those held. Returns how many went.
    static int UnloadUnused();

private:
    using Loader = std::function<std::shared_ptr<void>(const ResourceFile&)>;
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path,
                                            std::span<const std::string_view> extensions, const Loader& loader);
};

/// Whether an asynchronous load is done at its first poll, its worker waited
/// for: the test driver's runs then never hang on thread timing.
namespace AsyncLoads {
void FinishOnFirstPoll(bool wait);
bool FinishesOnFirstPoll();
}  // namespace AsyncLoads

/// A load that finishes on a worker thread and is polled once a frame.
template <class T>
class AsyncLoad {
public:
    AsyncLoad() = default;
    explicit AsyncLoad(const std::string& path);
    bool IsDone();
    /// The loaded resource once done (nullptr if it failed).
    std::shared_ptr<T> Result();
    /// Gives up: the result is dropped when the worker finishes.
    void Abandon() { future_ = {}; }
    bool IsValid() const { return future_.valid() || done_; }

private:
    std::shared_future<std::shared_ptr<T>> future_;
    std::shared_ptr<T> result_;
    bool done_ = false;
};

// ----------------------------------------------------------------- templates

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    auto loaded = LoadErased(typeid(T), path, T::kExtensions,
                             [](const ResourceFile& file) -> std::shared_ptr<void> { return T::LoadResource(file); });
    return std::static_pointer_cast<T>(loaded);
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& path : ListFolder(folder, T::kExtensions))
        if (auto r = Load<T>(path)) out.push_back(std::move(r));
    return out;
}

template <class T>
AsyncLoad<T>::AsyncLoad(const std::string& path) {
    auto file = Resources::FindFile(path, T::kExtensions);
    if (!file) {
        done_ = true;
        return;
    }
    // A detached worker, so abandoning the load never waits for it.
    auto promise = std::make_shared<std::promise<std::shared_ptr<T>>>();
    future_ = promise->get_future().share();
    std::thread([promise, f = *file] {
        try {
            promise->set_value(T::LoadResource(f));
        } catch (...) {
            promise->set_value(nullptr);
        }
    }).detach();
}

template <class T>
bool AsyncLoad<T>::IsDone() {
    if (done_) return true;
    if (!future_.valid()) return false;
    if (AsyncLoads::FinishesOnFirstPoll()) future_.wait();
    if (future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    result_ = future_.get();
    future_ = {};
    done_ = true;
    return true;
}

template <class T>
std::shared_ptr<T> AsyncLoad<T>::Result() {
    IsDone();
    return result_;
}

}  // namespace eng
