#pragma once
// The engine's own shader files (descriptions and GLSL sources), answering
// names below "Shaders/" that the resource folder does not hold.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// "Standard.yaml", "Korvath.glsl"...; nullopt for a name the engine has no file for.
std::optional<std::string_view> BuiltinShaderFile(const std::string& fileName);

}  // namespace eng
