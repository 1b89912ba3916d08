#pragma once
// Enumerations that content names by their values' names:
//
//     KV_ENUM(gType, gangster, swat, boss);
//
// defines `enum class gType { gangster, swat, boss }` and the names that scene
// files use for it. A value named like a C++ keyword is written with a
// trailing underscore (`bool_`) and read from content without it ("bool").
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class EnumNames {
public:
    EnumNames(std::string_view typeName, std::string_view commaSeparated);
    const std::string& TypeName() const { return typeName_; }
    const std::vector<std::string>& Names() const { return names_; }
    /// -1 when the name is not a value.
    int Find(std::string_view name) const;
    std::string NameOf(int value) const;

private:
    std::string typeName_;
    std::vector<std::string> names_;
};

template <class E>
concept ContentEnum = std::is_enum_v<E> && requires(E e) {
    KvEnumNames(e);
};

template <ContentEnum E>
std::string EnumName(E value) {
    return KvEnumNames(E{}).NameOf(static_cast<int>(value));
}

}  // namespace eng

#define KV_ENUM(Name, ...)                                        \
    enum class Name { __VA_ARGS__ };                              \
    inline const ::eng::EnumNames& KvEnumNames(Name) {            \
        static const ::eng::EnumNames names(#Name, #__VA_ARGS__); \
        return names;                                             \
    }
