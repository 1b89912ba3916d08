#pragma once
#include <string_view>

namespace eng::yaml {

/// Plain (unquoted) text that means "nothing": empty, "~" or "null" in its three spellings.
inline bool PlainTextMeansNull(std::string_view text) {
    return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

}  // namespace eng::yaml
