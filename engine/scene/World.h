#pragma once
// The running scene and its scheduler. One frame runs, on one thread:
//   1 input and clocks            7 due delayed calls, then due routines
//   2 pending start steps         8 animation poses objects, fires events
//   3 motors and agents move      9 late steps
//   4 due physics steps           10 cameras and UI draw
//   5 UI events                   11 destructions, then a requested scene load
//   6 per-frame steps
// Services plug into phases 1, 3, 4, 5, 8 and 10 through hooks.
#include "engine/scene/Action.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class Phase { Input, Motors, Physics, UiEvents, Animation, Draw, FrameEnd, Count };

class World {
public:
    static World& Get();

    // --- Objects
    /// A new empty object at the root (or under a parent), active, created at once.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    /// Puts an inert tree (read from a file) into the world as a root, or under
    /// a parent, without running any step.
    Object* AddTree(std::unique_ptr<Object> tree, Object* parent = nullptr);
    /// Copies a tree without placing it anywhere; references inside it are
    /// remapped into the copy.
    static std::unique_ptr<Object> CopyTree(const Object& source);

    /// Copies an object tree (usually a template). The copy has the given pose
    /// (or the original's), no parent during its creation steps, which run
    /// inside this call, and is then placed under `parent`.
    Object* Instantiate(const Object& original, std::optional<Vec3> position = {}, std::optional<Quat> rotation = {},
                        Object* parent = nullptr, bool keepWorldPose = true);
    /// Destroys at the frame's end, or after a delay in scaled time. Twice or
    /// nothing is harmless.
    void Destroy(Object* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);

    /// A bare name finds the first active object of that name at any depth; a
    /// path with "/" from the root also finds inactive ones.
    Object* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    // --- The frame
    void Frame(float realSeconds);
    /// Adds a service step to a phase; hooks run in the order added.
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);

    // --- Scenes
    /// Builds a scene by name into the world; set once by the scene-file module.
    using SceneBuilder = std::function<bool(World&, const std::string& name)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    void SetBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    /// Loads at the end of this frame (or of the next frame when called outside one).
    void LoadScene(std::string name);
    void LoadScene(int buildIndex);
    /// Loads now, outside a frame: for start-up and tests.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }
    int activeSceneIndex() const { return sceneIndex_; }
    bool IsLoadPending() const { return pendingLoad_.has_value(); }
    /// Called before a scene is torn down and after a new one is created.
    int OnSceneUnload(std::function<void()> callback);
    int OnSceneLoaded(std::function<void()> callback);

    /// Tears down every object and queue, resets the clocks and every
    /// class-wide value: a fresh start for tests and test routes.
    void Reset();
    int OnReset(std::function<void()> callback);

    // --- Used by components and objects
    void ScheduleCall(Component* owner, float seconds, Action action);
    void CancelCalls(Component* owner, int nameId);  // nameId 0: all
    bool IsCallPending(const Component* owner, int nameId) const;
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    void ActivationChanged(Object* object, bool nowActive);
    void EnabledChanged(Component* component);
    void Attach(Component* component);
    /// Runs the creation and enabling steps of components not yet created, in class order.
    void CreateAndEnable(std::vector<Component*> components);
    /// Runs one step of a component; a dead reference or other failure inside it
    /// is logged with the component, its object's path and the step.
    void Invoke(Component* component, const char* step, const std::function<void()>& body);
    /// Delivers a trigger contact to every component of an active object.
    void DeliverTrigger(Object* object, Collider* other, bool enter);
    long long NextSequence() { return ++sequence_; }
    bool InFrame() const { return inFrame_; }
    /// Runs one step on every started, active and enabled component that has
    /// it, in creation order; newcomers made during the loop wait.
    void RunStep(uint32_t flag, void (Component::*step)(), const char* name);

private:
    friend class Object;
    World() = default;
    static std::unique_ptr<Object> CloneTree(const Object& source, RemapTable& table);
    static void RemapTree(Object* tree, const RemapTable& table);
    void RunHooks(Phase phase);
    void RunPendingStarts();
    void RunDelayedCalls();
    void RunRoutines();
    void ProcessDestructions();
    void DestroyNow(Object* object);
    void TearDownTree(Object* object, bool wasActive);
    void CollectTree(Object* object, bool activeOnly, std::vector<Component*>& out);
    void ApplyPendingLoad();
    void ClearObjects();
    void Prune();

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> run;
    };
    struct DelayedCall {
        Handle owner;
        Action action;
        long long sequence;
    };
    struct RoutineEntry {
        Handle owner;
        Routine::Handle coroutine;
    };
    struct TimedDestroy {
        double due;
        Handle target;  // an object or a component
    };

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<Component*> live_;  // every attached component, in creation order
    std::vector<Component*> toStart_;
    std::multimap<std::pair<double, long long>, DelayedCall> calls_;
    std::vector<RoutineEntry> routines_;
    std::vector<Handle> destroyRequests_;
    std::vector<TimedDestroy> timedDestroys_;
    long long sequence_ = 0;
    bool inFrame_ = false;
    /// Something was retired since the last prune, so the tree needs a sweep.
    bool pruneDue_ = false;

    SceneBuilder sceneBuilder_;
    std::vector<std::string> buildList_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    std::optional<std::string> pendingLoad_;
    std::vector<std::pair<int, std::function<void()>>> unloadCallbacks_, loadedCallbacks_, resetCallbacks_;
    int nextCallbackId_ = 1;
};

// Free shortcuts for game code.
inline Object* Find(std::string_view nameOrPath) { return World::Get().Find(nameOrPath); }
inline Object* Instantiate(const Object& original) { return World::Get().Instantiate(original); }
inline Object* Instantiate(const Object& original, Vec3 position, Quat rotation) {
    return World::Get().Instantiate(original, position, rotation);
}
inline Object* Instantiate(const Object& original, Object* parent, bool keepWorldPose = false) {
    return World::Get().Instantiate(original, {}, {}, parent, keepWorldPose);
}
inline void Destroy(Object* object, float delaySeconds = 0) { World::Get().Destroy(object, delaySeconds); }
inline void Destroy(Component* component, float delaySeconds = 0) { World::Get().Destroy(component, delaySeconds); }
template <class T>
T* FindObjectOfType() {
    return World::Get().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Get().FindObjectsOfType<T>();
}

template <class T>
T* World::FindObjectOfType() const {
    T* found = nullptr;
    for (auto& root : roots_) {
        if (found) break;
        if (root->activeSelf()) found = root->GetComponentInChildren<T>(false);
    }
    return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (auto& root : roots_) {
        if (!root->activeSelf()) continue;
        for (T* t : root->GetComponentsInChildren<T>(false)) out.push_back(t);
    }
    return out;
}

}  // namespace eng
