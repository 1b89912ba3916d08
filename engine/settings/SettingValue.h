#pragma once
// The value of one settings key and the in-memory table of them.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace eng::settings {

using SettingValue = std::variant<int, float, std::string>;

/// Hashes std::string and std::string_view alike, so lookups need no copy.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using SettingMap = std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

}  // namespace eng::settings
