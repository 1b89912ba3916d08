#pragma once
// What every option widget does with its key: read it with the widget's own
// default, and for some widgets write that default back when it is missing.
#include "engine/settings/Settings.h"
#include "level/common/Game.h"

#include <string_view>

namespace game::option {

inline float ReadFloat(std::string_view key, float fallback) {
    return Settings::HasKey(key) ? Settings::GetFloat(key, fallback) : fallback;
}

inline int ReadInt(std::string_view key, int fallback) {
    return Settings::HasKey(key) ? Settings::GetInt(key, fallback) : fallback;
}

/// The stored value, or the default, which is then stored too.
inline float ReadOrWriteFloat(std::string_view key, float fallback) {
    if (!Settings::HasKey(key)) Settings::SetFloat(key, fallback);
    return Settings::GetFloat(key, fallback);
}

inline int ReadOrWriteInt(std::string_view key, int fallback) {
    if (!Settings::HasKey(key)) Settings::SetInt(key, fallback);
    return Settings::GetInt(key, fallback);
}

/// The memory sizes, in MB, at which a device counts as mid-range and as strong.
inline constexpr int kMidRangeMemoryMB = 800;
inline constexpr int kStrongMemoryMB = 1500;

}  // namespace game::option
