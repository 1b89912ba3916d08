#pragma once
#include <string_view>
#include <vector>

#include "engine/input/AxisSource.h"

namespace eng {

/// Reads an axis file (resources/Settings/InputAxes.yaml): a list "axes" of
/// sources with the fields of AxisSource, kinds written "key pair", "button",
/// "joystick axis", "mouse x", "mouse y" and "wheel", keys by name. A faulty
/// source is logged with its place and left out; the others still load.
std::vector<AxisSource> ReadAxisConfig(std::string_view text, std::string_view fileName);

}  // namespace eng
