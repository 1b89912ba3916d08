/*
 * Collects the component classes and records that static registrars announce, turns them into
 * linked descriptions on first lookup, and answers queries about their fields, messages and order.
 * Register and RegisterRecord only queue entries; FindClass, ClassOf, AllClasses and FindRecord
 * each call Finalize first, which builds the tables once. All of them share one registry, and the
 * pointers they hand out refer to objects that it owns. Queries on a description start at the
 * class itself and climb its base links.
 */
#include "engine/scene/Reflection.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

// ------------------------------------------------------------ class info

const FieldInfo* StructInfo::FindField(std::string_view field) const {
    // The nearest class wins, so a subclass field hides a base field of the same name here, though
    // ForEachField still visits both.
    for (const StructInfo* s = this; s; s = s->baseStruct)
        for (auto& f : s->fields)
            if (f.name == field) return &f;
    return nullptr;
}

void StructInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (baseStruct) baseStruct->ForEachField(visit);
    for (auto& f : fields) visit(f);
}

std::vector<std::string> StructInfo::FieldNames() const {
    std::vector<std::string> names;
    ForEachField([&](const FieldInfo& f) { names.push_back(f.name); });
    return names;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
    // A class counts as itself. Comparing addresses is enough because lookups hand out the
    // registry's own ClassInfo objects, not copies.
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other) return true;
    return false;
}

const MessageHandler* ClassInfo::FindMessage(std::string_view messageName) const {
    for (const ClassInfo* c = this; c; c = c->base) {
        auto it = c->messages.find(messageName);
        if (it != c->messages.end()) return &it->second;
    }
    return nullptr;
}

int ClassInfo::CreateOrder() const {
    // The flag, not the value, decides: if a base sets 50 and its subclass sets 0, the subclass
    // gets 0. Without the flag that 0 would look unset and 50 would win.
    for (const ClassInfo* c = this; c; c = c->base)
        if (c->createOrderSet) return c->createOrder;
    return 0;
}

int ClassInfo::StartOrder() const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c->startOrderSet) return c->startOrder;
    return 0;
}

bool ReportBadArgument(Component* c, const char* operation, const Value& v) {
    Object* o = c->GetObject();
    Log::Error("{}.{} on {} can't take {}", c->GetClass().name, operation, o ? o->Path() : "?", v.Describe());
    return false;
}

void ThrowDeadReference(const std::type_info& type) {
    throw DeadReference(fmt::format("used an empty or destroyed reference to {}", TypeName(type)));
}

// -------------------------------------------------------------- registry

namespace Reflection {
namespace {

// byName and records own their descriptions, while byType only borrows from byName. pendingRecords
// and pendingRecordNames are parallel, so entry i of one belongs to entry i of the other.
struct Registry {
    std::vector<Registration> pending;
    std::vector<std::pair<std::type_index, std::function<void(StructInfo&)>>> pendingRecords;
    std::vector<std::string> pendingRecordNames;
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<StructInfo>> records;
    bool finalized = false;
};

Registry& registry() {
    // A function-local static is built on first use, so registrars in any source file can call in
    // during static initialisation.
    static Registry r;
    return r;
}

// Registrations arrive in static-initialisation order, bases possibly after
// their subclasses, so the tree is built at the first lookup.
void Finalize() {
    Registry& r = registry();
    if (r.finalized) return;
    // Set before the work starts, so a declare callback that does a lookup returns from Finalize
    // at once instead of recursing.
    r.finalized = true;
    for (auto& reg : r.pending) {
        auto info = std::make_unique<ClassInfo>();
        info->name = reg.name;
        info->create = reg.create;
        info->clone = reg.clone;
        info->steps = reg.steps;
        info->engineClass = reg.engineClass;
        // Moving the unique_ptr on the next line leaves the ClassInfo at the same address, so this
        // pointer stays valid.
        r.byType[reg.type] = info.get();
        r.byName[reg.name] = std::move(info);
    }
    // Needs the full byType table from the first pass. An unregistered base leaves both links
    // null, which ends the walks there; the self check prevents a loop that would never end.
    for (auto& reg : r.pending) {
        ClassInfo* info = r.byType[reg.type];
        auto base = r.byType.find(reg.baseType);
        if (base != r.byType.end() && base->second != info) {
            info->base = base->second;
            info->baseStruct = base->second;
        }
    }
    for (auto& reg : r.pending) reg.declare(*r.byType[reg.type]);
    for (size_t i = 0; i < r.pendingRecords.size(); ++i) {
        auto info = std::make_unique<StructInfo>();
        info->name = r.pendingRecordNames[i];
        r.pendingRecords[i].second(*info);
        r.records[r.pendingRecords[i].first] = std::move(info);
    }
}

}  // namespace

void Register(Registration registration) {
    Registry& r = registry();
    // The pending list has already been consumed, so a later entry would never reach the tables.
    if (r.finalized) {
        Log::Error("Class {} registered too late", registration.name);
        return;
    }
    r.pending.push_back(std::move(registration));
}

void RegisterRecord(std::type_index type, std::string name, std::function<void(StructInfo&)> declare) {
    Registry& r = registry();
    r.pendingRecords.emplace_back(type, std::move(declare));
    r.pendingRecordNames.push_back(std::move(name));
}

const ClassInfo* FindClass(std::string_view name) {
    Finalize();
    auto it = registry().byName.find(std::string(name));
    return it == registry().byName.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassOf(std::type_index type) {
    Finalize();
    auto it = registry().byType.find(type);
    return it == registry().byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> AllClasses() {
    Finalize();
    std::vector<const ClassInfo*> all;
    for (auto& [name, info] : registry().byName) all.push_back(info.get());
    // Hash map order is unspecified; sorting makes the result repeatable.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return all;
}

const StructInfo* FindRecord(std::type_index type) {
    Finalize();
    auto it = registry().records.find(type);
    return it == registry().records.end() ? nullptr : it->second.get();
}

namespace {
size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the edit-distance table, overwritten in place; prev keeps the diagonal cell. Case
    // is ignored. For "ab" against "b" the row goes from 0,1 to 1,1 to 2,1, giving 1.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t prev = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cur = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, prev + (same ? 0 : 1)});
            prev = cur;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string Suggest(std::string_view wrong, const std::vector<std::string>& candidates) {
    std::string best;
    // One above the largest accepted distance: 11 letters give max(2, 3) + 1 = 4, so up to 3 edits
    // pass. Ties keep the earlier candidate, and no match returns an empty string.
    size_t bestDistance = std::max<size_t>(2, wrong.size() / 3) + 1;
    for (auto& c : candidates) {
        size_t d = EditDistance(wrong, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace Reflection
}  // namespace eng
