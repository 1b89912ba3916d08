#pragma once
// The vector, rotation and matrix types of the engine and the game. They are
// glm's own types, so glm's operators and functions work on them directly.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Infinity and NaN must survive every calculation (a target at infinity, a
// division by a zero speed): fast-math would let the compiler assume neither
// exists, so it is refused for every file that uses the maths.
#if defined(__FAST_MATH__)
#error "The engine's maths needs IEEE infinities and NaNs: build without -ffast-math"
#endif

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructed as Quat(w, x, y, z)
using Mat4 = glm::mat4;

}  // namespace eng
