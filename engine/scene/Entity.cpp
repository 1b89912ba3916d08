#include "engine/scene/Entity.h"

#include <vector>

namespace eng {
namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> free;
};

// Never freed: templates held by other static caches outlive every other
// static, and their entities still release their slots at exit.
Table& table() {
    static Table* t = new Table;
    return *t;
}

Handle Acquire(Entity* entity) {
    Table& t = table();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& s = t.slots[slot];
    s.entity = entity;
    s.generation += 1;
    return {slot, s.generation};
}

void Release(Handle handle) {
    Table& t = table();
    if (!handle || handle.slot >= t.slots.size()) return;
    Slot& s = t.slots[handle.slot];
    if (s.generation != handle.generation || !s.entity) return;
    s.entity = nullptr;
    t.free.push_back(handle.slot);
}

// The copy in progress: what it is made from, and its handle once its
// Entity part exists (the base is built before the members are copied).
struct CopyInProgress {
    const Entity* source = nullptr;
    Handle from;
    Handle to;
};
CopyInProgress currentCopy;

}  // namespace

Entity::CopyScope::CopyScope(const Entity& source) { currentCopy = {&source, source.GetHandle(), {}}; }
Entity::CopyScope::~CopyScope() { currentCopy = {}; }

Handle Entity::CopyOf(Handle original) {
    return currentCopy.to && original == currentCopy.from ? currentCopy.to : original;
}

Entity::Entity() : handle_(Acquire(this)) {}
Entity::Entity(const Entity& other) : handle_(Acquire(this)) {
    if (currentCopy.source == &other) currentCopy.to = handle_;
}
Entity::~Entity() { Release(handle_); }

void Entity::Retire() {
    if (retired_) return;
    retired_ = true;
    Release(handle_);
}

Entity* Entity::Resolve(Handle handle) {
    Table& t = table();
    if (!handle || handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.entity : nullptr;
}

}  // namespace eng
