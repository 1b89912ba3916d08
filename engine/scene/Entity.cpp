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

}  // namespace

Entity::Entity() : handle_(Acquire(this)) {}
Entity::Entity(const Entity&) : handle_(Acquire(this)) {}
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
