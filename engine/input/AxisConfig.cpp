/*
 * Turns the text of an axis file into AxisSource values. ReadAxisTable supplies entries made of
 * plain strings, and one SourceBuilder converts them in turn, starting each from the defaults of
 * AxisSource. A fault found here is logged with file and line and makes Build return nothing, so
 * that source is left out while the later entries are still read. The result keeps the order of
 * the file.
 */
#include "engine/input/AxisConfig.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/AxisTable.h"
#include "engine/input/ControllerLayout.h"

namespace eng {
namespace {

struct KindName {
    const char* name;
    AxisSourceKind kind;
};

// Names are matched exactly, so "Key Pair" or "keypair" is refused; key names, which go through
// FindKey, are more forgiving.
constexpr KindName kKindNames[] = {
    {"key pair", AxisSourceKind::KeyPair},
    {"button", AxisSourceKind::Button},
    {"joystick axis", AxisSourceKind::JoystickAxis},
    {"mouse x", AxisSourceKind::MouseX},
    {"mouse y", AxisSourceKind::MouseY},
    {"wheel", AxisSourceKind::Wheel},
};

std::optional<AxisSourceKind> KindFromName(std::string_view name) {
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

// Accepts the text only if from_chars consumes all of it. As an int, "12" gives 12, but "1.5"
// stops at the point and "3x" at the x, so both give nothing. Empty, overflowing or space-led text
// fails too.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "true" || text == "yes") return true;
    if (text == "false" || text == "no") return false;
    return std::nullopt;
}

// Fills one source from an entry's fields, logging each faulty field with its place.
class SourceBuilder {
public:
    explicit SourceBuilder(std::string_view fileName) : fileName_(fileName) {}

    std::optional<AxisSource> Build(const AxisEntry& entry) {
        // One builder serves all entries, so the previous entry's values and verdict must be
        // cleared first.
        source_ = AxisSource{};
        ok_ = true;
        // Reading goes on after a fault, so one run logs the faults of all fields.
        for (const AxisField& field : entry.fields) Read(field);
        if (ok_ && source_.name.empty()) Complain(entry.line, "an axis source without a name");
        // Checked after the loop because "kind" may stand below "axis" in the file. For other
        // kinds the two numbers are not checked.
        if (ok_ && source_.kind == AxisSourceKind::JoystickAxis) CheckStick(entry.line);
        if (!ok_) return std::nullopt;
        return source_;
    }

private:
    // Fields apply in order, so a repeated key overwrites the earlier value.
    void Read(const AxisField& field) {
        const std::string& key = field.key;
        if (key == "name") {
            source_.name = field.value;
        } else if (key == "kind") {
            Set(field, KindFromName(field.value), source_.kind, "a kind");
        } else if (key == "positive" || key == "negative" || key == "altPositive" || key == "altNegative") {
            // The name "none" is found too and sets KeyCode::None; an unknown name is a fault.
            Set(field, FindKey(field.value), KeyOf(key), "a key name");
        } else if (key == "axis" || key == "joystick") {
            Set(field, ParseNumber<int>(field.value), key == "axis" ? source_.axis : source_.joystick,
                "a whole number");
        } else if (key == "deadZone" || key == "scale" || key == "gravity" || key == "sensitivity") {
            Set(field, ParseNumber<float>(field.value), FloatOf(key), "a number");
        } else if (key == "invert" || key == "pulse" || key == "smooth" || key == "frameScaled") {
            Set(field, ParseFlag(field.value), FlagOf(key), "true or false");
        } else {
            Complain(field.line, "an axis source has no field '" + key + "'");
        }
    }

    void CheckStick(int line) {
        // With kAxisCount at 12, axis 11 passes and 12 is refused. Joystick 0 is allowed because
        // it stands for any controller.
        if (source_.axis < 0 || source_.axis >= controller::kAxisCount) {
            Complain(line, fmt::format("axis {} of '{}' is not between 0 and {}", source_.axis, source_.name,
                                       controller::kAxisCount - 1));
        } else if (source_.joystick < 0 || source_.joystick > kJoystickCount) {
            Complain(line, fmt::format("joystick {} of '{}' is not between 0 (any) and {}", source_.joystick,
                                       source_.name, kJoystickCount));
        }
    }

    // Stores a parsed value, or logs what was expected and leaves the target at its default.
    template <class Value>
    void Set(const AxisField& field, std::optional<Value> parsed, Value& target, std::string_view expected) {
        if (parsed) {
            target = *parsed;
        } else {
            Complain(field.line, fmt::format("'{}' must be {}, not '{}'", field.key, expected, field.value));
        }
    }

    // The last return catches whatever is left, so Read must pass just the four key names it tests
    // for. A new key needs a branch here as well; FloatOf and FlagOf work the same way.
    KeyCode& KeyOf(const std::string& key) {
        if (key == "positive") return source_.positive;
        if (key == "negative") return source_.negative;
        return key == "altPositive" ? source_.altPositive : source_.altNegative;
    }
    float& FloatOf(const std::string& key) {
        if (key == "deadZone") return source_.deadZone;
        if (key == "scale") return source_.scale;
        return key == "gravity" ? source_.gravity : source_.sensitivity;
    }
    bool& FlagOf(const std::string& key) {
        if (key == "invert") return source_.invert;
        if (key == "pulse") return source_.pulse;
        return key == "smooth" ? source_.smooth : source_.frameScaled;
    }

    // The one place that clears ok_, so logging a fault and dropping the source go together.
    void Complain(int line, std::string_view what) {
        Log::Error("{}:{}: {}", fileName_, line, what);
        ok_ = false;
    }

    // A view, not a copy: the caller's text must outlive the builder.
    std::string_view fileName_;
    AxisSource source_;
    bool ok_ = true;
};

}  // namespace

std::vector<AxisSource> ReadAxisConfig(std::string_view text, std::string_view fileName) {
    std::vector<AxisSource> sources;
    SourceBuilder builder(fileName);
    for (const AxisEntry& entry : ReadAxisTable(text, fileName)) {
        if (auto source = builder.Build(entry)) sources.push_back(std::move(*source));
    }
    return sources;
}

}  // namespace eng
