#pragma once
// Interned operation names: current actions and delayed calls compare by a
// small integer rather than by pointers to virtual members (unspecified in C++).
#include <string>
#include <string_view>

namespace eng::Names {

int Intern(std::string_view name);
const std::string& Text(int id);

}  // namespace eng::Names
