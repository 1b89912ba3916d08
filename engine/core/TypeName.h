#pragma once
// Readable C++ type names for log lines ("probes::Mood", not "N6probes4MoodE").
#include <string>
#include <typeinfo>

namespace eng {

std::string TypeName(const std::type_info& type);

}  // namespace eng
