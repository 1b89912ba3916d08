#pragma once
// A clip: keyed values over time for objects below an animation player, and
// the events it fires there. Clips come from two places, named in content as
//     Models/Characters/MemberClips#RickDefaultRun   the animation of that name in a model file
//     Clips/DoorOpen                                 a YAML curve file (doors, cameras, UI)
// A curve file reads:
//     length: 1.2            # seconds; the last key's time when left out
//     wrap: once             # once, loop, pingpong or clamp (or hold: keeps the last frame)
//     events: [{time: 0.4, function: PlaySqueak, float: 1}]
//     curves:
//       - {path: Door/Wing, property: euler, keys: [[0, 0, 0, 0], [1.2, 0, 90, 0]]}
//       - {path: "", property: alpha, interpolation: smooth, keys: [[0, 0], [0.3, 1]]}
// A key is [time, value...]. Properties: position, rotation (a quaternion x y z w),
// scale, euler (degrees, blended as numbers, so a door may swing past 180),
// active (on at 0.5 and above; keys step), "float:<field>" (a float field of a
// component on the object) and any name registered in AnimatedProperties.h.
// Interpolation is linear, step or smooth (eased in and out at every key).
#include "engine/model/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// What a track writes on its target object.
enum class TrackTarget { Position, Rotation, Scale, Euler, Active, Property };

struct ClipTrack {
    enum class Interpolation { Linear, Step, Smooth };

    std::string path;  // below the player's object; empty for the object itself
    TrackTarget target = TrackTarget::Position;
    std::string property;  // for Property: a registered name or "float:<field>"
    int components = 3;    // values of each key in use
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // ascending, at least one
    std::vector<Vec4> values;  // rotations as (x, y, z, w)

    /// The value at a time, held beyond the first and last keys. `cursor` is a
    /// hint carried from call to call, so playing forward costs no search.
    Vec4 Evaluate(float time, uint32_t& cursor) const;
};

class AnimationClip {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".yaml"};
    /// A YAML curve file; mistakes are logged with file and line, and the rest loads.
    static std::shared_ptr<AnimationClip> LoadResource(const ResourceFile& file);
    /// A clip by its content name (see above); nullptr when there is none.
    static std::shared_ptr<AnimationClip> Load(std::string_view reference);
    /// A model's clip as a playable clip.
    static std::shared_ptr<AnimationClip> FromModel(const ClipData& data, std::string reference);

    std::string name;       // the state name it gets when added by itself
    std::string reference;  // the content name it was loaded by
    float length = 0;       // seconds, exact
    WrapMode wrap = WrapMode::Default;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // ascending time

    /// Adds an event in time order (after others at the same time).
    void AddEvent(ClipEvent event);
};

using ClipPtr = std::shared_ptr<AnimationClip>;

/// A clip field in content: its reference, as above.
template <>
struct FieldTypeFor<ClipPtr> : FieldType {
    std::string Name() const override { return "animation clip"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    bool Parse(void* value, std::string_view text) const override;
};

/// A wrap mode in content: default, once, loop, pingpong or clamp.
template <>
struct FieldTypeFor<WrapMode> : FieldType {
    std::string Name() const override { return "wrap mode"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    bool Parse(void* value, std::string_view text) const override;
};

}  // namespace eng
