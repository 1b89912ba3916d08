#pragma once
// The axis file as plain entries: one top-level key
// "axes" holding a list of flat mappings of scalars.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AxisField {
    std::string key;
    std::string value;
    int line = 0;
};

struct AxisEntry {
    int line = 0;
    std::vector<AxisField> fields;
};

/// Reads the entries of the "axes" list. Lines it cannot read are logged with
/// their place and skipped.
std::vector<AxisEntry> ReadAxisTable(std::string_view text, std::string_view fileName);

}  // namespace eng
