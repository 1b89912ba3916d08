#pragma once
// One declaration block per class names its content fields, the operations
// reachable by name (messages, UI bindings, animation events) and its place in
// the creation and start order. Loading, template copies, content checks and
// inspection all derive from it.
//
//     COMPONENT(WaitAction, ProtoMissionTrigger) {
//         FIELD(waitSeconds);
//         FIELD(activateMissionTrigger);
//         MESSAGE(MakeAction);
//     }
#include "engine/scene/Component.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    /// From the owner (component or record) to the field's storage.
    std::function<void*(void* owner)> access;
};

struct MessageHandler {
    std::string name;
    bool takesValue = false;
    std::string parameterType;
    /// Runs the operation; returns false (after logging) when the value does not convert.
    std::function<bool(Component*, const Value&)> invoke;
};

enum StepFlag : uint32_t {
    kStepFrame = 1 << 0,
    kStepLateFrame = 1 << 1,
    kStepTrigger = 1 << 2,
    kStepPreRender = 1 << 3,
    kStepRenderImage = 1 << 4,
    kStepGui = 1 << 5,
};

/// Fields of a class or record, own ones only; lookups walk the bases.
struct StructInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const StructInfo* baseStruct = nullptr;

    const FieldInfo* FindField(std::string_view field) const;
    /// Base fields first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
    std::vector<std::string> FieldNames() const;
};

struct ClassInfo : StructInfo {
    const ClassInfo* base = nullptr;
    std::map<std::string, MessageHandler, std::less<>> messages;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    int createOrder = 0;
    int startOrder = 0;
    bool createOrderSet = false, startOrderSet = false;
    uint32_t steps = 0;
    bool engineClass = false;  // declared by the engine rather than the game

    bool IsA(const ClassInfo& other) const;
    const MessageHandler* FindMessage(std::string_view name) const;
    int CreateOrder() const;
    int StartOrder() const;
};

namespace Reflection {

/// Every registered component class, by name.
const ClassInfo* FindClass(std::string_view name);
const ClassInfo* ClassOf(std::type_index type);
std::vector<const ClassInfo*> AllClasses();
const StructInfo* FindRecord(std::type_index type);

/// The closest registered names, for "did you mean" hints.
std::string Suggest(std::string_view wrong, const std::vector<std::string>& candidates);

// Registration (used by the macros).
struct Registration {
    std::string name;
    std::type_index type;
    std::type_index baseType;
    std::function<void(ClassInfo&)> declare;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    uint32_t steps;
    bool engineClass = false;
};
void Register(Registration registration);
void RegisterRecord(std::type_index type, std::string name, std::function<void(StructInfo&)> declare);

}  // namespace Reflection

// ------------------------------------------------------------ declaration builder

/// Logs a message value that an operation can't take; returns false.
bool ReportBadArgument(Component* c, const char* operation, const Value& v);

template <class T>
class ClassBuilder {
public:
    using Self = T;
    explicit ClassBuilder(StructInfo& info) : info_(info) {}

    template <class F>
    void Field(const char* name, F T::*member) {
        // Component fields are reached from a Component*, record fields from the record.
        info_.fields.push_back({name, &FieldTypeOf<F>(), [member](void* owner) -> void* {
                                    if constexpr (std::is_base_of_v<Component, T>) {
                                        return &(static_cast<T*>(static_cast<Component*>(owner))->*member);
                                    } else {
                                        return &(static_cast<T*>(owner)->*member);
                                    }
                                }});
    }

    template <class C>
    void Message(const char* name, void (C::*operation)()) {
        Class().messages[name] = {name, false, "", [operation](Component* c, const Value&) {
                                      (static_cast<T*>(c)->*operation)();
                                      return true;
                                  }};
    }

    template <class C, class A>
    void Message(const char* name, void (C::*operation)(A)) {
        using Arg = std::remove_cvref_t<A>;
        Class().messages[name] = {name, true, FieldTypeName<Arg>(), [operation, name](Component* c, const Value& v) {
                                      auto arg = v.As<Arg>();
                                      if (!arg) return ReportBadArgument(c, name, v);
                                      (static_cast<T*>(c)->*operation)(*arg);
                                      return true;
                                  }};
    }

    void CreateOrder(int order) {
        Class().createOrder = order;
        Class().createOrderSet = true;
    }
    void StartOrder(int order) {
        Class().startOrder = order;
        Class().startOrderSet = true;
    }

private:
    ClassInfo& Class() { return static_cast<ClassInfo&>(info_); }
    StructInfo& info_;
};

// Which steps a class overrides, so the world skips the others. A probe that
// derives from the class may name its protected steps.
template <class T>
struct StepProbe : T {
    static constexpr uint32_t Steps() {
        uint32_t s = 0;
        if (!std::is_same_v<decltype(&StepProbe::OnFrame), void (Component::*)()>) s |= kStepFrame;
        if (!std::is_same_v<decltype(&StepProbe::OnLateFrame), void (Component::*)()>) s |= kStepLateFrame;
        if (!std::is_same_v<decltype(&StepProbe::OnTriggerEnter), void (Component::*)(Collider*)> ||
            !std::is_same_v<decltype(&StepProbe::OnTriggerStay), void (Component::*)(Collider*)>)
            s |= kStepTrigger;
        if (!std::is_same_v<decltype(&StepProbe::OnPreRender), void (Component::*)()>) s |= kStepPreRender;
        if (!std::is_same_v<decltype(&StepProbe::OnRenderImage), void (Component::*)(RenderTexture*, RenderTexture*)>)
            s |= kStepRenderImage;
        if (!std::is_same_v<decltype(&StepProbe::OnGui), void (Component::*)()>) s |= kStepGui;
        return s;
    }
};

template <class T>
uint32_t StepsOf() {
    return StepProbe<T>::Steps();
}

template <class T, class Base>
struct ClassRegistrar {
    ClassRegistrar(const char* name, void (*declare)(ClassBuilder<T>&)) {
        static_assert(std::is_base_of_v<Component, T>);
        Reflection::Registration r{name, typeid(T), typeid(Base), nullptr, nullptr, nullptr, StepsOf<T>()};
        // Engine classes live in namespace eng, whose mangled names start so.
        r.engineClass = std::string_view(typeid(T).name()).starts_with("N3eng");
        r.declare = [declare](ClassInfo& info) {
            ClassBuilder<T> builder(info);
            declare(builder);
        };
        if constexpr (!std::is_abstract_v<T>) {
            r.create = [] { return std::unique_ptr<Component>(new T()); };
            if constexpr (std::is_copy_constructible_v<T>) {
                r.clone = [](const Component& c) {
                    Entity::CopyScope scope(c);
                    return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
                };
            }
        }
        Reflection::Register(std::move(r));
    }
};

template <class T>
struct RecordRegistrar {
    RecordRegistrar(const char* name, void (*declare)(ClassBuilder<T>&)) {
        Reflection::RegisterRecord(typeid(T), name, [declare](StructInfo& info) {
            ClassBuilder<T> builder(info);
            declare(builder);
        });
    }
};

}  // namespace eng

#define KV_CONCAT_(a, b) a##b
#define KV_CONCAT(a, b) KV_CONCAT_(a, b)

/// Declares a component class: its fields, messages and order. Write it once,
/// at the top of the class's source file.
#define COMPONENT(Class, Base)                                                                                     \
    static void KV_CONCAT(kvDeclare_, Class)(::eng::ClassBuilder<Class> & kvBuilder);                              \
    static const ::eng::ClassRegistrar<Class, Base> KV_CONCAT(kvRegistrar_, Class)(#Class,                         \
                                                                                   &KV_CONCAT(kvDeclare_, Class)); \
    static void KV_CONCAT(kvDeclare_, Class)([[maybe_unused]] ::eng::ClassBuilder<Class> & kvBuilder)

/// Declares a record (a plain struct held by value in components).
#define RECORD(Type)                                                                                                   \
    static void KV_CONCAT(kvDeclareRecord_, Type)(::eng::ClassBuilder<Type> & kvBuilder);                              \
    static const ::eng::RecordRegistrar<Type> KV_CONCAT(kvRecordRegistrar_, Type)(#Type,                               \
                                                                                  &KV_CONCAT(kvDeclareRecord_, Type)); \
    static void KV_CONCAT(kvDeclareRecord_, Type)([[maybe_unused]] ::eng::ClassBuilder<Type> & kvBuilder)

#define FIELD(name) kvBuilder.Field(#name, &std::remove_reference_t<decltype(kvBuilder)>::Self::name)
/// A field whose content name differs from its C++ name (keywords, spaces).
#define FIELD_AS(contentName, member) \
    kvBuilder.Field(contentName, &std::remove_reference_t<decltype(kvBuilder)>::Self::member)
#define MESSAGE(name) kvBuilder.Message(#name, &std::remove_reference_t<decltype(kvBuilder)>::Self::name)
#define MESSAGE_AS(contentName, member) \
    kvBuilder.Message(contentName, &std::remove_reference_t<decltype(kvBuilder)>::Self::member)
#define CREATE_ORDER(n) kvBuilder.CreateOrder(n)
#define START_ORDER(n) kvBuilder.StartOrder(n)
