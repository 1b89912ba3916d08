/*
 * Moves field values between scene data, text and C++ memory through untyped pointers, so callers
 * can handle a field without knowing its type. ReadFields finds a key's FieldInfo, gets the
 * field's address in the owner and passes it to the field's type. Problems go to the ReadContext
 * and reading goes on, so one load can report many. Lookups that need other objects wait there
 * until RunDeferred. The casts are unchecked: a pointer must lead to a value of the type its
 * specialisation handles.
 */
#include "engine/scene/FieldTypes.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <charconv>

namespace eng {

using yaml::Node;

// ----------------------------------------------------------- read context

void ReadContext::Error(const Node& where, std::string_view message) {
    // Nothing is thrown: the problem is counted, logged and kept with its place, and the caller
    // goes on or returns by itself.
    ++errors_;
    std::string text = fmt::format("{}: {}", where.Where(), message);
    Log::Error("{}", text);
    messages_.push_back(std::move(text));
}

void ReadContext::RunDeferred() {
    // A deferred step may defer more (references inside nested templates).
    while (!deferred_.empty()) {
        // The batch is moved out first because a resolve step may call Defer, and growing the
        // vector being looped over would invalidate the loop. Newly deferred steps run in the next
        // round.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& resolve : batch) resolve();
    }
}

void ReadContext::Report(std::string text) {
    ++errors_;
    Log::Error("{}", text);
    messages_.push_back(std::move(text));
}

// Types that do not override this cannot be set from text.
bool FieldType::Parse(void*, std::string_view) const { return false; }

// ----------------------------------------------------------------- scalars

namespace {

// Checks the node's shape before its text is used; the caller must leave when this returns false,
// as the error is already reported.
bool ScalarOrError(const Node& node, ReadContext& context, const char* what) {
    if (node.kind == Node::Kind::Scalar) return true;
    context.Error(node, fmt::format("expected {}", what));
    return false;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars does not accept a leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12abc" stops at the "a" and is refused, and so is an empty
    // text. A number out of range for T fails through the error code.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

template <class T>
void ReadNumber(void* value, const Node& node, ReadContext& context, const char* what) {
    if (!ScalarOrError(node, context, what)) return;
    if (!ParseNumber(node.scalar, *static_cast<T*>(value)))
        context.Error(node, fmt::format("'{}' is not {}", node.scalar, what));
}

std::string FormatFloat(float f) { return fmt::format("{}", f); }

template <int N>
void ReadVector(float* out, const Node& node, ReadContext& context, const char* what) {
    // A list of the wrong length is refused as a whole and leaves the target as it was.
    if (node.kind != Node::Kind::Sequence || node.items.size() != N) {
        context.Error(node, fmt::format("expected {} as a list of {} numbers", what, N));
        return;
    }
    // Elements are read one by one, so a bad one is reported at its own place and the others still
    // load.
    for (int i = 0; i < N; ++i) ReadNumber<float>(&out[i], node.items[i], context, "a number");
}

template <int N>
bool ParseVector(float* out, std::string_view text) {
    // "[1, 2, 3]" or "1 2 3"
    std::string cleaned;
    // Brackets and commas become spaces, so "[1, 2, 3]" and "1 2 3" split into the same three
    // tokens. The brackets are therefore optional and need not match.
    for (char c : text) cleaned += (c == '[' || c == ']' || c == ',') ? ' ' : c;
    std::vector<float> numbers;
    size_t i = 0;
    while (i < cleaned.size()) {
        while (i < cleaned.size() && cleaned[i] == ' ') ++i;
        size_t j = i;
        while (j < cleaned.size() && cleaned[j] != ' ') ++j;
        // Trailing spaces end the loop with an empty token, which is skipped here.
        if (j > i) {
            float f;
            if (!ParseNumber(std::string_view(cleaned).substr(i, j - i), f)) return false;
            numbers.push_back(f);
        }
        i = j;
    }
    // The count is checked before anything is copied, so a failed parse leaves the target
    // untouched.
    if (numbers.size() != N) return false;
    for (int k = 0; k < N; ++k) out[k] = numbers[k];
    return true;
}

template <int N>
std::string DescribeVector(const float* v) {
    // Writes the bracketed form that ParseVector accepts, such as "[0.5, 0.25]".
    std::string out = "[";
    for (int i = 0; i < N; ++i) out += (i ? ", " : "") + FormatFloat(v[i]);
    return out + "]";
}

}  // namespace

void FieldTypeFor<bool>::Read(void* value, const Node& node, ReadContext& context) const {
    if (!ScalarOrError(node, context, "true or false")) return;
    // Shares Parse with the text route, so scene data also takes just the lowercase words; "True"
    // or "1" is reported.
    if (!Parse(value, node.scalar)) context.Error(node, fmt::format("'{}' is not true or false", node.scalar));
}
std::string FieldTypeFor<bool>::Describe(const void* value) const {
    return *static_cast<const bool*>(value) ? "true" : "false";
}
bool FieldTypeFor<bool>::Parse(void* value, std::string_view text) const {
    // The comma operator stores the value and then returns true, meaning that the text parsed. The
    // line for "false" returns true for the same reason.
    if (text == "true") return *static_cast<bool*>(value) = true, true;
    if (text == "false") return *static_cast<bool*>(value) = false, true;
    return false;
}

void FieldTypeFor<int>::Read(void* value, const Node& node, ReadContext& context) const {
    // "1.5" is refused rather than rounded, because integer parsing stops at the point and leaves
    // text over.
    ReadNumber<int>(value, node, context, "a whole number");
}
std::string FieldTypeFor<int>::Describe(const void* value) const {
    return std::to_string(*static_cast<const int*>(value));
}
bool FieldTypeFor<int>::Parse(void* value, std::string_view text) const {
    return ParseNumber(text, *static_cast<int*>(value));
}

void FieldTypeFor<float>::Read(void* value, const Node& node, ReadContext& context) const {
    ReadNumber<float>(value, node, context, "a number");
}
std::string FieldTypeFor<float>::Describe(const void* value) const {
    return FormatFloat(*static_cast<const float*>(value));
}
bool FieldTypeFor<float>::Parse(void* value, std::string_view text) const {
    return ParseNumber(text, *static_cast<float*>(value));
}

void FieldTypeFor<double>::Read(void* value, const Node& node, ReadContext& context) const {
    ReadNumber<double>(value, node, context, "a number");
}
std::string FieldTypeFor<double>::Describe(const void* value) const {
    return fmt::format("{}", *static_cast<const double*>(value));
}
bool FieldTypeFor<double>::Parse(void* value, std::string_view text) const {
    return ParseNumber(text, *static_cast<double*>(value));
}

void FieldTypeFor<std::string>::Read(void* value, const Node& node, ReadContext& context) const {
    auto& text = *static_cast<std::string*>(value);
    // A null node means an empty text here, not an error or a value left as it was.
    if (node.kind == Node::Kind::Null) {
        text.clear();
        return;
    }
    if (ScalarOrError(node, context, "a text")) text = node.scalar;
}
std::string FieldTypeFor<std::string>::Describe(const void* value) const {
    return *static_cast<const std::string*>(value);
}
// Any text is a valid string, so this cannot fail; the text is taken as it stands, with no
// trimming or unquoting.
bool FieldTypeFor<std::string>::Parse(void* value, std::string_view text) const {
    *static_cast<std::string*>(value) = std::string(text);
    return true;
}

// NOLINTBEGIN(bugprone-macro-parentheses): Type is a template argument and a cast's target
#define KV_VECTOR_FIELD(Type, N, What)                                                         \
    void FieldTypeFor<Type>::Read(void* value, const Node& node, ReadContext& context) const { \
        ReadVector<N>(&(*static_cast<Type*>(value))[0], node, context, What);                  \
    }                                                                                          \
    std::string FieldTypeFor<Type>::Describe(const void* value) const {                        \
        return DescribeVector<N>(&(*static_cast<const Type*>(value))[0]);                      \
    }                                                                                          \
    bool FieldTypeFor<Type>::Parse(void* value, std::string_view text) const {                 \
        return ParseVector<N>(&(*static_cast<Type*>(value))[0], text);                         \
    }

// Each use defines Read, Describe and Parse for one vector type. They treat the address of element
// 0 as the start of N floats, so the type must store its components side by side.
KV_VECTOR_FIELD(Vec2, 2, "a 2D vector")
KV_VECTOR_FIELD(Vec3, 3, "a 3D vector")
KV_VECTOR_FIELD(Vec4, 4, "a 4D vector")
#undef KV_VECTOR_FIELD
// NOLINTEND(bugprone-macro-parentheses)

// Rotations are written as Euler angles in degrees.
void FieldTypeFor<Quat>::Read(void* value, const Node& node, ReadContext& context) const {
    // Starting from zero gives a defined result after an error: a list of the wrong length is
    // reported, and the rotation for zero angles is still stored.
    Vec3 euler(0);
    ReadVector<3>(&euler[0], node, context, "a rotation (Euler angles in degrees)");
    *static_cast<Quat*>(value) = math::Euler(euler);
}
std::string FieldTypeFor<Quat>::Describe(const void* value) const {
    // The angles are worked out from the stored quaternion, so they may differ from those written
    // in content while giving the same rotation.
    Vec3 e = math::EulerAngles(*static_cast<const Quat*>(value));
    return DescribeVector<3>(&e[0]);
}
bool FieldTypeFor<Quat>::Parse(void* value, std::string_view text) const {
    Vec3 e;
    // The angles are parsed into a local first, so the rotation changes only when all three are
    // good.
    if (!ParseVector<3>(&e[0], text)) return false;
    *static_cast<Quat*>(value) = math::Euler(e);
    return true;
}

// Colours: [r, g, b] or [r, g, b, a] (unclamped floats) or "#RRGGBB" / "#RRGGBBAA".
namespace {
bool ParseHexColour(std::string_view text, Color& out) {
    // Seven characters are "#" with three pairs of digits, nine add a pair for alpha.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    // Alpha starts at 1, so the short form is opaque.
    float channels[4] = {0, 0, 0, 1};
    // i steps over pairs of digits and c over channels: "#FFA040" gives 255, 160 and 64, which
    // become 1, about 0.627 and about 0.251.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        unsigned value = 0;
        auto r = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end check refuses a pair with one good digit, such as "F!", where from_chars would
        // succeed after a single character.
        if (r.ec != std::errc() || r.ptr != text.data() + i + 2) return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    // Stored last, so a text that fails halfway leaves the colour as it was.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

void FieldTypeFor<Color>::Read(void* value, const Node& node, ReadContext& context) const {
    auto& colour = *static_cast<Color*>(value);
    // A scalar can only be the hex form; lists are handled below.
    if (node.kind == Node::Kind::Scalar) {
        if (!ParseHexColour(node.scalar, colour))
            context.Error(node, "'" + node.scalar + "' is not a colour like #FFA040");
        return;
    }
    if (node.kind != Node::Kind::Sequence || (node.items.size() != 3 && node.items.size() != 4)) {
        return context.Error(node, "a colour is [r, g, b], [r, g, b, a] or #RRGGBB");
    }
    // A list of three numbers leaves alpha at 1. Values are not clamped, so a channel may exceed
    // 1.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < node.items.size(); ++i) ReadNumber<float>(&c[i], node.items[i], context, "a number");
    colour = {c[0], c[1], c[2], c[3]};
}
std::string FieldTypeFor<Color>::Describe(const void* value) const {
    auto& c = *static_cast<const Color*>(value);
    float v[4] = {c.r, c.g, c.b, c.a};
    return DescribeVector<4>(v);
}
bool FieldTypeFor<Color>::Parse(void* value, std::string_view text) const {
    auto& colour = *static_cast<Color*>(value);
    // Hex is tried first and leaves the colour alone when it fails, so the text can then be tried
    // as numbers. That form needs all four channels.
    if (ParseHexColour(text, colour)) return true;
    float v[4];
    if (!ParseVector<4>(v, text)) return false;
    colour = {v[0], v[1], v[2], v[3]};
    return true;
}

// Rectangles: [x, y, width, height].
void FieldTypeFor<Rect>::Read(void* value, const Node& node, ReadContext& context) const {
    // A rectangle is filled through a local array, so after a reported error the field is still
    // overwritten, with 0 for parts that were not read.
    float v[4] = {0, 0, 0, 0};
    ReadVector<4>(v, node, context, "a rectangle [x, y, width, height]");
    *static_cast<Rect*>(value) = {v[0], v[1], v[2], v[3]};
}
std::string FieldTypeFor<Rect>::Describe(const void* value) const {
    auto& r = *static_cast<const Rect*>(value);
    // The order here must match Read and Parse, so that described text can be parsed back.
    float v[4] = {r.x, r.y, r.width, r.height};
    return DescribeVector<4>(v);
}
bool FieldTypeFor<Rect>::Parse(void* value, std::string_view text) const {
    float v[4];
    if (!ParseVector<4>(v, text)) return false;
    *static_cast<Rect*>(value) = {v[0], v[1], v[2], v[3]};
    return true;
}

// Curves: a list of keys [time, value] or [time, value, inSlope, outSlope];
// two-number keys get the slopes of straight lines to their neighbours.
void FieldTypeFor<Curve>::Read(void* value, const Node& node, ReadContext& context) const {
    auto& curve = *static_cast<Curve*>(value);
    // The old keys go first, so a null node or one of the wrong kind leaves an empty curve.
    curve = Curve();
    if (node.kind == Node::Kind::Null) return;
    if (node.kind != Node::Kind::Sequence) return context.Error(node, "a curve is a list of [time, value] keys");
    std::vector<CurveKey> keys;
    // Runs parallel to keys: both grow together below, so index i means the same key in each.
    std::vector<bool> slopesGiven;
    for (auto& item : node.items) {
        if (item.kind != Node::Kind::Sequence || (item.items.size() != 2 && item.items.size() != 4)) {
            context.Error(item, "a curve key is [time, value] or [time, value, inSlope, outSlope]");
            // A malformed key is dropped and the rest are kept. Its neighbours then become
            // adjacent when slopes are worked out.
            continue;
        }
        CurveKey key;
        ReadNumber<float>(&key.time, item.items[0], context, "a time");
        ReadNumber<float>(&key.value, item.items[1], context, "a value");
        if (item.items.size() == 4) {
            ReadNumber<float>(&key.inTangent, item.items[2], context, "a slope");
            ReadNumber<float>(&key.outTangent, item.items[3], context, "a slope");
        }
        keys.push_back(key);
        slopesGiven.push_back(item.items.size() == 4);
    }
    // Slopes need both neighbours, so they are filled in once all keys are read. For keys [0, 0],
    // [2, 4], [3, 4] the middle one gets inTangent (4 - 0) / (2 - 0) = 2 and outTangent (4 - 4) /
    // (3 - 2) = 0.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (slopesGiven[i]) continue;
        // The strict comparison keeps two keys at the same time from dividing by zero. Such keys,
        // like the outer sides of the first and last key, keep the tangent CurveKey starts with.
        if (i > 0 && keys[i].time > keys[i - 1].time)
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size() && keys[i + 1].time > keys[i].time)
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    curve = Curve(std::move(keys));
}
std::string FieldTypeFor<Curve>::Describe(const void* value) const {
    auto& curve = *static_cast<const Curve*>(value);
    std::string out = "[";
    // Keys are written with all four numbers, so slopes derived while reading show up as if they
    // had been given.
    for (auto& k : curve.Keys()) {
        if (out.size() > 1) out += ", ";
        float v[4] = {k.time, k.value, k.inTangent, k.outTangent};
        out += DescribeVector<4>(v);
    }
    return out + "]";
}
// Curves come from scene data alone; setting one from text is refused.
bool FieldTypeFor<Curve>::Parse(void*, std::string_view) const { return false; }

// -------------------------------------------------------------- references

Object* ResolveObjectPath(Object* base, std::string_view path) {
    // An empty path names nothing, and the check also makes front() below valid.
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        World* world = base ? base->world() : &World::Get();
        if (!base || !world) {
            // Inside a template: "/" is the template's root.
            Object* root = base ? base->root() : nullptr;
            // The slash is cut off because the search is relative to the root: "/Body/Hand" looks
            // for "Body/Hand" under it.
            return root ? root->Find(path.substr(1)) : nullptr;
        }
        // The world gets the path with its leading slash.
        return world->Find(path);
    }
    // A relative path has no meaning without an object to start from.
    if (!base) return nullptr;
    // "../X" from a scene root steps out to the scene's roots.
    if (path.starts_with("..") && !base->parent()) {
        std::string_view rest = path.substr(2);
        while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        // ".." alone from a root would name the scene itself, which is not an object.
        if (rest.empty()) return nullptr;
        // For a root, "../Door" becomes "/Door", a search from the top of the scene.
        if (base->world()) return base->world()->Find("/" + std::string(rest));
        return nullptr;
    }
    return base->Find(path);
}

std::string DescribeEntity(Entity* entity) {
    // Objects are described by path and components as "path:Class"; "?" stands in for the path of
    // a component without an owner.
    if (!entity) return "null";
    if (auto* o = dynamic_cast<Object*>(entity)) return o->Path();
    if (auto* c = dynamic_cast<Component*>(entity))
        return (c->GetObject() ? c->GetObject()->Path() : std::string("?")) + ":" + c->GetClass().name;
    return "?";
}

void ReportMissingComponent(ReadContext& context, const Node& node, std::string_view path, const std::type_info& type) {
    // The registered class name is preferred in the message; the C++ type name serves for a type
    // that is not registered.
    const ClassInfo* info = Reflection::ClassOf(type);
    context.Error(node, fmt::format("'{}' has no {}", path, info ? info->name : TypeName(type)));
}

// ------------------------------------------------------------ enumerations

void ReadEnum(int& value, const EnumNames& names, std::string_view typeName, const Node& node, ReadContext& context) {
    if (!ScalarOrError(node, context, "a name")) return;
    // Names are tried before numbers. With the names gangster, swat, boss, both "swat" and "1"
    // store 1, while "3" is out of range and reported.
    int found = names.Find(node.scalar);
    if (found >= 0) {
        value = found;
        return;
    }
    int number;
    // The range check keeps a number without a name out of the field; on failure the old value
    // stays.
    if (ParseNumber(std::string_view(node.scalar), number) && number >= 0 &&
        number < static_cast<int>(names.Names().size())) {
        value = number;
        return;
    }
    // The message lists the valid names, and adds a suggestion when Suggest returns one.
    std::string list;
    for (auto& n : names.Names()) list += (list.empty() ? "" : ", ") + n;
    std::string hint = Reflection::Suggest(node.scalar, names.Names());
    context.Error(node, fmt::format("'{}' is not a value of {} (one of: {}){}", node.scalar, typeName, list,
                                    hint.empty() ? "" : fmt::format(" — did you mean '{}'?", hint)));
}

// ------------------------------------------------------------------ records

namespace detail {

// Null for a type that was not declared; the record functions below each check for it.
const StructInfo* RecordInfo(std::type_index type) { return Reflection::FindRecord(type); }

std::string RecordName(const std::type_info& type) {
    const StructInfo* info = Reflection::FindRecord(type);
    return info ? info->name : TypeName(type);
}

void ReadFields(void* owner, const StructInfo& info, const Node& node, ReadContext& context) {
    // The loop follows the keys in the data, not the declared fields, so a field that is not
    // mentioned keeps the value it already has.
    for (auto& [key, value] : node.entries) {
        const FieldInfo* field = info.FindField(key.scalar);
        if (!field) {
            std::string hint = Reflection::Suggest(key.scalar, info.FieldNames());
            // Reported at the key rather than its value, and the remaining fields are still read.
            context.Error(key, fmt::format("{} has no field '{}'{}", info.name, key.scalar,
                                           hint.empty() ? "" : fmt::format(" (did you mean '{}'?)", hint)));
            continue;
        }
        // access turns the owner's address into the field's address, and the field's type does the
        // rest without this function knowing it.
        field->type->Read(field->access(owner), value, context);
    }
}

void ReadRecord(void* value, const StructInfo* info, std::string_view typeName, const Node& node,
                ReadContext& context) {
    // Checked before the node, since an undeclared type has no fields to match against the data.
    if (!info) return context.Error(node, fmt::format("{} is not declared as a record", typeName));
    // A null node leaves the record as it is, unlike texts and curves, which are emptied.
    if (node.kind == Node::Kind::Null) return;
    if (node.kind != Node::Kind::Mapping)
        return context.Error(node, fmt::format("expected the fields of {}", info->name));
    ReadFields(value, *info, node, context);
}

std::string DescribeRecord(const void* value, const StructInfo* info) {
    if (!info) return "?";
    std::string out = "{";
    info->ForEachField([&](const FieldInfo& f) {
        if (out.size() > 1) out += ", ";
        // access takes a non-const owner, hence the cast; Describe receives the address as const,
        // so the record is only read.
        out += f.name + ": " + f.type->Describe(f.access(const_cast<void*>(value)));
    });
    return out + "}";
}

void RemapRecord(void* value, const StructInfo* info, const RemapTable& table) {
    if (!info) return;
    // Each field is handed to its own type, whose Remap does nothing unless overridden, so plain
    // numbers and texts pass through unchanged.
    info->ForEachField([&](const FieldInfo& f) { f.type->Remap(f.access(value), table); });
}

}  // namespace detail
}  // namespace eng
