/*
 * Turns the input state into named axis values. Configure makes one channel for each source and
 * lists the channels under their names, several to a name if need be. Update then works out each
 * channel's raw and smoothed value, which Value and RawValue merge without reading input again, so
 * it has to run each frame before they are asked. Held, WentDown and WentUp use only the
 * configured keys and put their question straight to the InputState passed in.
 */
#include "engine/input/Axes.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace eng {
namespace {

// A look stick moves the camera a step each frame; the steps were tuned at
// this frame rate.
constexpr float kFrameScaleRate = 40;

bool Held(const InputState& input, KeyCode code) { return input.GetKey(code); }
bool WentDown(const InputState& input, KeyCode code) { return input.GetKeyDown(code); }
bool WentUp(const InputState& input, KeyCode code) { return input.GetKeyUp(code); }

// A pulse source counts only in the frame its key goes down, others for as long as it is held.
// Main and alternate together still give 1, not 2.
float KeyValue(const InputState& input, const AxisSource& source, KeyCode main, KeyCode alternate) {
    auto test = source.pulse ? WentDown : Held;
    return test(input, main) || test(input, alternate) ? 1.0f : 0.0f;
}

// Stretches what lies beyond the dead zone back over 0..1, so the value grows from 0 at its edge
// instead of jumping. With a dead zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
float ApplyDeadZone(float value, float deadZone) {
    float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0;
    // Keeps the division below from meeting a zero or negative divisor.
    if (deadZone >= 1) return std::copysign(1.0f, value);
    return std::copysign(std::min(1.0f, (magnitude - deadZone) / (1 - deadZone)), value);
}

float SourceValue(const InputState& input, const AxisSource& source, float realDeltaSeconds) {
    float value = 0;
    switch (source.kind) {
        case AxisSourceKind::KeyPair:
            // Opposite keys held together cancel to 0.
            value = KeyValue(input, source, source.positive, source.altPositive) -
                    KeyValue(input, source, source.negative, source.altNegative);
            break;
        case AxisSourceKind::Button: value = KeyValue(input, source, source.positive, source.altPositive); break;
        case AxisSourceKind::JoystickAxis:
            value = ApplyDeadZone(input.JoystickAxis(source.joystick, source.axis), source.deadZone);
            break;
        case AxisSourceKind::MouseX: value = input.MouseDelta().x; break;
        case AxisSourceKind::MouseY: value = input.MouseDelta().y; break;
        case AxisSourceKind::Wheel: value = input.MouseWheel().y; break;
    }
    value *= source.invert ? -source.scale : source.scale;
    // The factor is 1 for a frame of 0.025 s and 0.5 for one of 0.0125 s, so the sum over a second
    // does not depend on the frame rate.
    if (source.frameScaled) value *= realDeltaSeconds * kFrameScaleRate;
    return value;
}

float MoveTowards(float from, float to, float maxStep) {
    // Lands exactly on the target instead of stepping past it, so a released axis comes to rest at
    // a true 0.
    if (std::abs(to - from) <= maxStep) return to;
    return from + std::copysign(maxStep, to - from);
}

// Gravity sets how fast a value falls back once input ends, sensitivity how fast it follows input;
// both are in units per second.
float Smooth(float current, float target, const AxisSource& source, float realDeltaSeconds) {
    if (target == 0) return MoveTowards(current, 0, source.gravity * realDeltaSeconds);
    // A reversal starts again from 0 instead of gliding back through the old direction. From 0.8
    // towards -1, with a step of 0.3, the result is -0.3 at once.
    if (current != 0 && std::signbit(current) != std::signbit(target)) current = 0;
    return MoveTowards(current, target, source.sensitivity * realDeltaSeconds);
}

// A pulse lasts a single frame, so smoothing would let through only a fraction of it.
bool Smoothed(const AxisSource& source) {
    return source.smooth && !source.pulse && source.kind != AxisSourceKind::Button;
}

bool HasKeys(const AxisSource& source) {
    return source.kind == AxisSourceKind::KeyPair || source.kind == AxisSourceKind::Button;
}

}  // namespace

void Axes::Configure(std::vector<AxisSource> sources) {
    channels_.clear();
    byName_.clear();
    reportedUnknown_.clear();
    for (AxisSource& source : sources) {
        // The size before the push is the index the new channel will get, and the name has to be
        // read before the source is moved away. Indices stay valid because channels_ changes only
        // in Configure.
        byName_[source.name].push_back(channels_.size());
        channels_.push_back({.source = std::move(source)});
    }
}

void Axes::Update(const InputState& input, float realDeltaSeconds) {
    for (Channel& channel : channels_) {
        // The raw value comes first because it is the target that the smoothed value, kept from
        // the last frame, moves towards.
        channel.raw = SourceValue(input, channel.source, realDeltaSeconds);
        channel.smoothed = Smoothed(channel.source)
                               ? Smooth(channel.smoothed, channel.raw, channel.source, realDeltaSeconds)
                               : channel.raw;
    }
}

const std::vector<std::size_t>* Axes::Lookup(std::string_view name) const {
    auto found = byName_.find(std::string(name));
    if (found != byName_.end()) return &found->second;
    // The insertion succeeds only the first time, so a name asked for every frame is logged once
    // until Configure empties the set.
    if (reportedUnknown_.emplace(name).second) Log::Error("Input: no axis is named '{}'", name);
    return nullptr;
}

float Axes::Merge(std::string_view name, bool smoothed) const {
    const auto* indices = Lookup(name);
    if (!indices) return 0;
    float strongest = 0;
    for (std::size_t index : *indices) {
        float value = smoothed ? channels_[index].smoothed : channels_[index].raw;
        // The value furthest from 0 wins and nothing is added up, so a key and a stick under one
        // name cannot exceed the stronger of them: 0.4 and -0.9 give -0.9. On a tie the source
        // configured first is kept.
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

float Axes::Value(std::string_view name) const { return Merge(name, true); }
float Axes::RawValue(std::string_view name) const { return Merge(name, false); }

bool Axes::AnyKey(const InputState& input, std::string_view name, KeyTest test) const {
    const auto* indices = Lookup(name);
    if (!indices) return false;
    for (std::size_t index : *indices) {
        const AxisSource& source = channels_[index].source;
        // Mouse, wheel and joystick sources take no part in the key questions, even when the name
        // has a value from them.
        if (!HasKeys(source)) continue;
        for (KeyCode code : {source.positive, source.negative, source.altPositive, source.altNegative}) {
            if (test(input, code)) return true;
        }
    }
    return false;
}

// The eng:: prefix picks the free function; inside the class, the bare name would find the member
// instead.
bool Axes::Held(const InputState& input, std::string_view name) const { return AnyKey(input, name, eng::Held); }
bool Axes::WentDown(const InputState& input, std::string_view name) const { return AnyKey(input, name, eng::WentDown); }
bool Axes::WentUp(const InputState& input, std::string_view name) const { return AnyKey(input, name, eng::WentUp); }

}  // namespace eng
