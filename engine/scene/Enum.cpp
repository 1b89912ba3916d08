/*
 * Splits the text of an enumerator list into names and looks them up in both directions. A name's
 * index serves as its enumerator's value, so the enumerators must count up from 0 without explicit
 * values.
 */
#include "engine/scene/Enum.h"

namespace eng {

EnumNames::EnumNames(std::string_view typeName, std::string_view text) : typeName_(typeName) {
    std::string current;
    auto flush = [&] {
        size_t a = current.find_first_not_of(" \t\n");
        size_t b = current.find_last_not_of(" \t\n");
        // A blank piece adds no name, so a trailing comma does not shift or extend the values.
        if (a == std::string::npos) return current.clear();
        std::string name = current.substr(a, b - a + 1);
        // A value spelled like a C++ keyword carries a trailing underscore in
        // code ("bool_"); content writes it plainly ("bool").
        if (name.size() > 1 && name.back() == '_') name.pop_back();
        names_.push_back(std::move(name));
        current.clear();
    };
    for (char c : text) {
        if (c == ',') {
            flush();
        } else {
            current += c;
        }
    }
    // The last name has no comma after it and is stored here.
    flush();
}

int EnumNames::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string EnumNames::NameOf(int value) const {
    // A value outside the list comes back as its number, so 7 in a three-name enum gives "7".
    return value >= 0 && value < static_cast<int>(names_.size()) ? names_[value] : std::to_string(value);
}

}  // namespace eng
