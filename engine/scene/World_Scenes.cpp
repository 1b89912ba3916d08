// Loading scenes and putting the whole world back to its first state.
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace eng {

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string name) { pendingLoad_ = std::move(name); }

// A bad index is only logged, so an earlier request stays pending; a valid one replaces it. With
// three scenes listed, 0 to 2 are accepted.
void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("There is no scene with build index {}", buildIndex);
        return;
    }
    pendingLoad_ = buildList_[buildIndex];
}

// The id comes from a counter shared with OnSceneLoaded and OnReset, so no two callbacks get the
// same number, whichever list holds them.
int World::OnSceneUnload(std::function<void()> callback) {
    unloadCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

int World::OnSceneLoaded(std::function<void()> callback) {
    loadedCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

int World::OnReset(std::function<void()> callback) {
    resetCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

void World::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    // The request is taken out and cleared before loading, so a LoadScene made by a callback or
    // creation step during the load stays pending for a later call.
    std::string name = std::move(*pendingLoad_);
    pendingLoad_.reset();
    LoadSceneNow(name);
}

// Every object goes at once, and with them whatever was still due for them.
void World::ClearObjects() {
    for (auto& root : roots_) DestroyNow(root.get());
    calls_.clear();
    // Entries hold bare coroutine handles, so clearing the vector alone would leak the frames. An
    // empty handle marks a routine already stopped.
    for (auto& r : routines_)
        if (r.coroutine) r.coroutine.destroy();
    routines_.clear();
    destroyRequests_.clear();
    timedDestroys_.clear();
    Prune();
}

bool World::LoadSceneNow(const std::string& name) {
    for (auto& [id, callback] : unloadCallbacks_) callback();
    ClearObjects();

    sceneName_ = name;
    auto found = std::find(buildList_.begin(), buildList_.end(), name);
    sceneIndex_ = found == buildList_.end() ? -1 : static_cast<int>(found - buildList_.begin());
    // Without a builder nothing is built and the result is false, yet the loaded callbacks still
    // run.
    bool ok = sceneBuilder_ && sceneBuilder_(*this, name);
    if (!sceneBuilder_) Log::Error("No scene builder is installed; can't load '{}'", name);
    // Every object of the scene exists before its first creation step.
    std::vector<Component*> components;
    for (auto& root : roots_) CollectTree(root.get(), true, components);
    CreateAndEnable(std::move(components));
    for (auto& [id, callback] : loadedCallbacks_) callback();
    return ok;
}

void World::Reset() {
    ClearObjects();
    toStart_.clear();
    pendingLoad_.reset();
    sceneName_.clear();
    sceneIndex_ = -1;
    Time::ResetClocks();
    ClassWideState::ResetAll();
    // Runs last, so callbacks find the clocks and class-wide values already reset. The callback
    // lists themselves are kept.
    for (auto& [id, callback] : resetCallbacks_) callback();
}

}  // namespace eng
