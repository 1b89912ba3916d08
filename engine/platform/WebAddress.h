#pragma once
#include <string_view>

namespace eng {

/// An http or https address with a host, and no blanks or control characters
/// that a browser or launcher could read as something else.
bool IsWebAddress(std::string_view url);

}  // namespace eng
