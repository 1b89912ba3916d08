/*
 * Reads YAML nodes into C++ values and describes those values as text, with the handler chosen at
 * compile time from the field's C++ type. Handlers take untyped pointers and cast them, so pointer
 * and handler must agree on the type. Lists pass the work down to their elements, which may be
 * lists or records themselves. References finish reading later, in work queued on the ReadContext,
 * so a value must stay at its address until that work has run.
 */
#pragma once
// The field types that scene data can set: numbers, bools, texts, vectors,
// rotations (as Euler angles), enumerations, references (paths), lists,
// records and assets (resource paths).
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Enum.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"
#include "engine/yaml/Yaml.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class Object;
struct StructInfo;

// ------------------------------------------------------------------ scalars

#define KV_SCALAR_FIELD(Type, TypeName)                                                      \
    template <>                                                                              \
    struct FieldTypeFor<Type> : FieldType {                                                  \
        std::string Name() const override { return TypeName; }                               \
        void Read(void* value, const yaml::Node& node, ReadContext& context) const override; \
        std::string Describe(const void* value) const override;                              \
        bool Parse(void* value, std::string_view text) const override;                       \
    };

// Full specializations, with Read, Describe and Parse defined out of line. Without them, class
// types such as Vec3 and std::string would match the record template at the end, and bool or int
// would fail its static_assert.
KV_SCALAR_FIELD(bool, "bool")
KV_SCALAR_FIELD(int, "int")
KV_SCALAR_FIELD(float, "float")
KV_SCALAR_FIELD(double, "double")
KV_SCALAR_FIELD(std::string, "text")
KV_SCALAR_FIELD(Vec2, "vector2")
KV_SCALAR_FIELD(Vec3, "vector3")
KV_SCALAR_FIELD(Vec4, "vector4")
KV_SCALAR_FIELD(Quat, "rotation")
KV_SCALAR_FIELD(Color, "colour")
KV_SCALAR_FIELD(Rect, "rectangle")
KV_SCALAR_FIELD(Curve, "curve")
#undef KV_SCALAR_FIELD

// ------------------------------------------------------------- references

/// Finds an object by a path relative to `base`: "name/child", "..", "." or,
/// from the root of base's world, "/name/child". Inactive objects count.
Object* ResolveObjectPath(Object* base, std::string_view path);
std::string DescribeEntity(Entity* entity);
void ReportMissingComponent(ReadContext& context, const yaml::Node& node, std::string_view path,
                            const std::type_info& type);

template <class T>
struct FieldTypeFor<Ref<T>> : FieldType {
    std::string Name() const override { return "reference"; }

    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        auto& ref = *static_cast<Ref<T>*>(value);
        // Cleared first, so a null node or a failed read leaves an empty ref and not the previous
        // target.
        ref.Reset();
        if (node.kind == yaml::Node::Kind::Null) return;
        if (node.kind != yaml::Node::Kind::Scalar) return context.Error(node, "a reference is a path to an object");
        Object* base = context.base;
        std::string path = node.scalar;
        yaml::Node where = node;
        where.items.clear();
        where.entries.clear();
        // The lookup is deferred, so a path may name an object that does not exist yet, provided
        // it does when the work runs. The path and node are copied, but ref and context are
        // captured by reference and base is a raw pointer: these three must still be alive then.
        context.Defer([&ref, base, path, where, &context] {
            Object* target = ResolveObjectPath(base, path);
            if (!target) return context.Error(where, "no object at '" + path + "'");
            // Ref<Object> takes the object at the path itself. For another T the path still names
            // an object, and the ref is set to that object's T component, so a missing component
            // is a separate error from a missing object.
            if constexpr (std::is_same_v<T, Object>) {
                ref = target;
            } else {
                T* component = target->template GetComponent<T>();
                if (!component) return ReportMissingComponent(context, where, path, typeid(T));
                ref = component;
            }
        });
    }
    std::string Describe(const void* value) const override {
        return DescribeEntity(static_cast<const Ref<T>*>(value)->Get());
    }
    // Redirects the ref when the table has an entry for its target's id. A target without an entry
    // is kept, as is an empty ref.
    void Remap(void* value, const RemapTable& table) const override {
        auto& ref = *static_cast<Ref<T>*>(value);
        if (T* target = ref.Get()) {
            auto it = table.find(target->Id());
            if (it != table.end()) ref = static_cast<T*>(it->second);
        }
    }
};

// ------------------------------------------------------------------ lists

template <class T>
struct FieldTypeFor<std::vector<T>> : FieldType {
    // Built from the element's name, so std::vector<float> gives "list of float" and a vector of
    // those gives "list of list of float".
    std::string Name() const override { return "list of " + FieldTypeOf<T>().Name(); }

    // Replaces the whole list. A null node gives an empty list, and so does a node of the wrong
    // kind, after the error is reported.
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        auto& list = *static_cast<std::vector<T>*>(value);
        list.clear();
        if (node.kind == yaml::Node::Kind::Null) return;
        if (node.kind != yaml::Node::Kind::Sequence) return context.Error(node, "expected a list");
        // Sized once before the elements are read. Growing the list item by item could move
        // elements already read, and the deferred work of a Ref element would then write to its
        // old address.
        list.resize(node.items.size());
        for (size_t i = 0; i < node.items.size(); ++i) FieldTypeOf<T>().Read(&list[i], node.items[i], context);
    }
    std::string Describe(const void* value) const override {
        auto& list = *static_cast<const std::vector<T>*>(value);
        std::string out = "[";
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ", ";
            out += FieldTypeOf<T>().Describe(&list[i]);
        }
        return out + "]";
    }
    void Remap(void* value, const RemapTable& table) const override {
        for (auto& item : *static_cast<std::vector<T>*>(value)) FieldTypeOf<T>().Remap(&item, table);
    }
};

// ----------------------------------------------------------- enumerations

void ReadEnum(int& value, const EnumNames& names, std::string_view typeName, const yaml::Node& node,
              ReadContext& context);

template <class E>
requires ContentEnum<E>
struct FieldTypeFor<E> : FieldType {
    std::string Name() const override { return "enumeration"; }
    // Goes through an int so that one non-template ReadEnum can serve the enumerations. The int
    // starts as the current value, which therefore survives if ReadEnum leaves it alone.
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        int v = static_cast<int>(*static_cast<E*>(value));
        ReadEnum(v, KvEnumNames(E{}), KvEnumNames(E{}).TypeName(), node, context);
        *static_cast<E*>(value) = static_cast<E>(v);
    }
    std::string Describe(const void* value) const override { return EnumName(*static_cast<const E*>(value)); }
    bool Parse(void* value, std::string_view text) const override {
        int v = KvEnumNames(E{}).Find(text);
        // A negative result means the text was not found; the stored value is then left untouched.
        if (v < 0) return false;
        *static_cast<E*>(value) = static_cast<E>(v);
        return true;
    }
};

// ---------------------------------------------------------------- records

namespace detail {
// These take void* and a StructInfo so that the template below supplies little more than the type,
// and the walk over a record's fields is not compiled again for each T.
void ReadRecord(void* value, const StructInfo* info, std::string_view typeName, const yaml::Node& node,
                ReadContext& context);
std::string DescribeRecord(const void* value, const StructInfo* info);
void RemapRecord(void* value, const StructInfo* info, const RemapTable& table);
const StructInfo* RecordInfo(std::type_index type);
std::string RecordName(const std::type_info& type);
}  // namespace detail

/// Any other class type is a record declared with RECORD(Type).
template <class T>
struct FieldTypeFor : FieldType {
    // Stops the build for a type that no specialization takes and that is not a class, such as a
    // raw pointer or an enum that does not satisfy ContentEnum.
    static_assert(std::is_class_v<T>, "this field type cannot be set from scene data");
    std::string Name() const override { return detail::RecordName(typeid(T)); }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        detail::ReadRecord(value, detail::RecordInfo(typeid(T)), TypeName(typeid(T)), node, context);
    }
    std::string Describe(const void* value) const override {
        return detail::DescribeRecord(value, detail::RecordInfo(typeid(T)));
    }
    void Remap(void* value, const RemapTable& table) const override {
        detail::RemapRecord(value, detail::RecordInfo(typeid(T)), table);
    }
};

}  // namespace eng
