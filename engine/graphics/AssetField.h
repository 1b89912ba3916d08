#pragma once
// Scene data names pictures, materials, shaders and other loaded assets by
// their resource path: `material: Materials/Crate`. A field of type
// std::shared_ptr<T> reads that path through Resources::Load<T>; a path that
// loads nothing is reported at its place in the file.
#include "engine/resources/Resources.h"
#include "engine/scene/FieldType.h"
#include "engine/yaml/Yaml.h"

#include <memory>
#include <string>

namespace eng {

/// The name an asset describes itself by (its resource path).
template <class T>
concept NamedAsset = requires(const T& t) {
    { t.name } -> std::convertible_to<std::string>;
};

template <class T>
struct AssetFieldType : FieldType {
    std::string Name() const override { return "asset"; }

    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        auto& asset = *static_cast<std::shared_ptr<T>*>(value);
        asset.reset();
        if (node.kind == yaml::Node::Kind::Null) return;
        if (node.kind != yaml::Node::Kind::Scalar) return context.Error(node, "an asset is named by its resource path");
        if (node.scalar.empty()) return;
        asset = Resources::Load<T>(node.scalar);
        if (!asset) context.Error(node, "no asset at '" + node.scalar + "'");
    }
    std::string Describe(const void* value) const override {
        auto& asset = *static_cast<const std::shared_ptr<T>*>(value);
        if (!asset) return "null";
        if constexpr (NamedAsset<T>) return asset->name;
        return "asset";
    }
    bool Parse(void* value, std::string_view text) const override {
        auto loaded = Resources::Load<T>(text);
        if (!loaded) return false;
        *static_cast<std::shared_ptr<T>*>(value) = std::move(loaded);
        return true;
    }
};

}  // namespace eng

/// Makes std::shared_ptr<Type> a field that scene data fills by resource path.
/// Write it in the header that declares Type, so every user sees it.
// NOLINTBEGIN(bugprone-macro-parentheses): Type is a template argument, where parentheses do not parse
#define KV_ASSET_FIELD(Type) \
    template <>              \
    struct eng::FieldTypeFor<std::shared_ptr<Type>> : eng::AssetFieldType<Type> {}
// NOLINTEND(bugprone-macro-parentheses)
