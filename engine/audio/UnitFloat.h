/*
 * Holds a float and passes what is written to it through one clamp, then plugs the type into the
 * field system by copying to and from a plain float and letting the float handlers do the text and
 * YAML work.
 */
#pragma once
// A float that stays within 0..1 however it is written (volumes, blends), so
// `source->volume = 1.5f` reads back as 1 and `volume *= 2` cannot overshoot.
#include "engine/scene/FieldType.h"

#include <algorithm>
#include <cmath>

namespace eng {

class UnitFloat {
public:
    UnitFloat(float value = 0) : value_(Clamp(value)) {}
    UnitFloat& operator=(float value) {
        value_ = Clamp(value);
        return *this;
    }
    operator float() const { return value_; }
    // The compound operators work in plain float and clamp the result once, so steps are not
    // reversible: 0.8 times 2 is stored as 1, and halving that gives 0.5.
    UnitFloat& operator*=(float f) { return *this = value_ * f; }
    // Dividing 0 by 0 stores 0 through the NaN rule, while 0.5 divided by 0 is infinite and stores
    // 1.
    UnitFloat& operator/=(float f) { return *this = value_ / f; }
    UnitFloat& operator+=(float f) { return *this = value_ + f; }
    UnitFloat& operator-=(float f) { return *this = value_ - f; }

private:
    // NaN becomes 0 rather than poisoning the mix.
    static float Clamp(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
    float value_;
};

template <>
struct FieldTypeFor<UnitFloat> : FieldType {
    std::string Name() const override { return "float from 0 to 1"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override {
        // Starts from the current value, so a read that leaves f alone writes the same value back.
        float f = *static_cast<UnitFloat*>(value);
        FieldTypeOf<float>().Read(&f, node, context);
        *static_cast<UnitFloat*>(value) = f;
    }
    std::string Describe(const void* value) const override {
        float f = *static_cast<const UnitFloat*>(value);
        return FieldTypeOf<float>().Describe(&f);
    }
    bool Parse(void* value, std::string_view text) const override {
        float f = 0;
        // Text that fails to parse leaves the field as it was.
        if (!FieldTypeOf<float>().Parse(&f, text)) return false;
        *static_cast<UnitFloat*>(value) = f;
        return true;
    }
};

}  // namespace eng
