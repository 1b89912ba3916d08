#pragma once
// Everything a Ref can point at: scene objects and their components. Each
// entity owns a slot in one table with a generation, so a Ref to a destroyed
// entity tests false instead of dangling.
#include <cstdint>

namespace eng {

struct Handle {
    uint32_t slot = 0;  // 0 is the empty handle
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return slot != 0; }
};

class Entity {
public:
    Entity();
    // A copy is a new entity with a slot of its own.
    Entity(const Entity&);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// While one lives, the copy constructed from `source` is noted, so that
    /// values copied along with it (bound actions) can follow the copy
    /// instead of staying with the original. Scopes do not nest.
    class CopyScope {
    public:
        explicit CopyScope(const Entity& source);
        ~CopyScope();
        CopyScope(const CopyScope&) = delete;
        CopyScope& operator=(const CopyScope&) = delete;
    };
    /// The handle of the copy being made of `original` within the current
    /// CopyScope; any other handle comes back as it is.
    static Handle CopyOf(Handle original);

    Handle GetHandle() const { return handle_; }
    /// Unique for the whole run; never reused.
    uint64_t Id() const { return (uint64_t(handle_.generation) << 32) | handle_.slot; }

    /// The live entity behind a handle, or nullptr once it is gone.
    static Entity* Resolve(Handle handle);

    /// Makes every Ref to this entity test false from now on; the object
    /// stays in memory until its owner frees it.
    void Retire();
    bool IsRetired() const { return retired_; }

private:
    Handle handle_;
    bool retired_ = false;
};

}  // namespace eng
