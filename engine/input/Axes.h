#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/AxisSource.h"

namespace eng {

class InputState;

/// The named axes: their sources, their smoothed values and the per-frame
/// update that reads the input state.
class Axes {
public:
    void Configure(std::vector<AxisSource> sources);
    void Update(const InputState& input, float realDeltaSeconds);

    /// Smoothed value; an unknown name logs an error once and reads 0.
    float Value(std::string_view name) const;
    /// The same without smoothing.
    float RawValue(std::string_view name) const;

    /// Key sources of the name: any key held, went down, went up.
    bool Held(const InputState& input, std::string_view name) const;
    bool WentDown(const InputState& input, std::string_view name) const;
    bool WentUp(const InputState& input, std::string_view name) const;

private:
    struct Channel {
        AxisSource source;
        float raw = 0;
        float smoothed = 0;
    };
    using KeyTest = bool (*)(const InputState&, KeyCode);

    const std::vector<std::size_t>* Lookup(std::string_view name) const;
    float Merge(std::string_view name, bool smoothed) const;
    bool AnyKey(const InputState& input, std::string_view name, KeyTest test) const;

    std::vector<Channel> channels_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
    mutable std::unordered_set<std::string> reportedUnknown_;
};

}  // namespace eng
