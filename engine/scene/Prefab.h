#pragma once
// Templates: inert object trees read from "Prefabs/..." (and any other
// template path), copied into the scene by Instantiate. A template is never
// found by name and never runs, but its components and children can be read.
#include "engine/resources/Resources.h"
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace eng {

/// The loaded form of a template file.
struct TemplateAsset {
    static constexpr std::array<std::string_view, 1> kExtensions{".yaml"};
    static std::shared_ptr<TemplateAsset> LoadResource(const ResourceFile& file);

    std::unique_ptr<Object> root;
    int errors = 0;
};

/// A template held in a field or loaded by path.
class Prefab {
public:
    Prefab() = default;
    /// The template at a resource path; empty (and quiet) when there is none.
    static Prefab Load(std::string_view path);

    Object* Get() const { return root_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Object* operator->() const;
    const Object& operator*() const { return *operator->(); }
    const std::string& path() const { return path_; }
    bool operator==(const Prefab& other) const { return Get() == other.Get(); }

private:
    Ref<Object> root_;
    std::string path_;
    std::shared_ptr<TemplateAsset> keepAlive_;
};

template <>
struct FieldTypeFor<Prefab> : FieldType {
    std::string Name() const override { return "template"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    bool Parse(void* value, std::string_view text) const override;
};

}  // namespace eng
