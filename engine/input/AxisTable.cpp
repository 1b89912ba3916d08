/*
 * Flattens a YAML document into entries of plain strings and leaves their meaning to the caller.
 * Text that does not parse, or has no list under "axes", is logged and gives an empty result.
 */
#include "engine/input/AxisTable.h"

#include "engine/core/Log.h"
#include "engine/yaml/Yaml.h"

namespace eng {

std::vector<AxisEntry> ReadAxisTable(std::string_view text, std::string_view fileName) {
    std::vector<AxisEntry> entries;
    std::string error;
    auto root = yaml::Parse(text, fileName, error);
    if (!root) {
        Log::Error("{}", error);
        return entries;
    }
    const yaml::Node* axes = root->Find("axes");
    if (!axes || !axes->IsSequence()) {
        Log::Error("{}: expected a list under 'axes'", root->Where());
        return entries;
    }
    for (const yaml::Node& item : axes->items) {
        if (!item.IsMapping()) {
            Log::Error("{}: an axis source is a mapping of its settings", item.Where());
            continue;
        }
        AxisEntry entry;
        entry.line = item.line;
        for (auto& [key, value] : item.entries) {
            if (!value.IsScalar()) {
                Log::Error("{}: '{}' takes a single value", value.Where(), key.scalar);
                continue;
            }
            // The key's own line is kept, so a later complaint about the value points at the field
            // rather than the start of its entry.
            entry.fields.push_back({key.scalar, value.scalar, key.line});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace eng
