#pragma once
// What was worked out from a look at a picture's pixels (its clear corners,
// its visible cells), kept per object until the object goes or what the
// result hangs on changes. Reading a released picture's pixels means decoding
// it again, so each is looked at once.
#include <map>
#include <memory>

namespace eng {

/// `Stamp` holds what the value hangs on besides the owner (compared with ==).
template <class Owner, class Stamp, class Value>
class LookCache {
public:
    /// The value kept for `owner` at `stamp`, or `work()` kept from now on.
    template <class Work>
    const Value& Get(const std::shared_ptr<Owner>& owner, const Stamp& stamp, Work&& work) {
        Entry& entry = entries_[owner.get()];
        if (entry.owner.lock() == owner && entry.stamp == stamp) return entry.value;
        // Entries of owners that are gone, whose addresses a new owner may take.
        std::erase_if(entries_,
                      [&](const auto& item) { return item.second.owner.expired() && &item.second != &entry; });
        entry = {owner, stamp, work()};
        return entry.value;
    }

private:
    struct Entry {
        std::weak_ptr<Owner> owner;
        Stamp stamp{};
        Value value{};
    };
    std::map<const Owner*, Entry> entries_;
};

}  // namespace eng
