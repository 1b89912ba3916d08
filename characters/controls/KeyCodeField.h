#pragma once
// Key codes in scene data are written by name: "joystick button 7", "escape",
// "mouse 1" or "none" (KeyFromName reads them).
#include "engine/input/KeyCode.h"
#include "engine/scene/FieldType.h"

namespace eng {

template <>
struct FieldTypeFor<KeyCode> : FieldType {
    std::string Name() const override { return "key"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    bool Parse(void* value, std::string_view text) const override;
};

}  // namespace eng
