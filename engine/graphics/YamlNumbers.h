#pragma once
// Numbers in shader and material files: whole or decimal, alone or as lists
// of two to four. Internal to the renderer's file readers.
#include "engine/core/MathTypes.h"
#include "engine/yaml/Yaml.h"

namespace eng {

/// "1", "0.5" or "-2e3".
inline bool ReadYamlNumber(const yaml::Node& node, float& out) {
    if (node.AsFloat(out)) return true;
    int whole = 0;
    if (!node.AsInt(whole)) return false;
    out = float(whole);
    return true;
}

/// A list of `minCount` to 4 numbers into `out`, whose other parts keep their values.
inline bool ReadYamlVector(const yaml::Node& node, Vec4& out, size_t minCount) {
    if (!node.IsSequence() || node.items.size() < minCount || node.items.size() > 4) return false;
    for (size_t i = 0; i < node.items.size(); ++i)
        if (!ReadYamlNumber(node.items[i], out[int(i)])) return false;
    return true;
}

}  // namespace eng
