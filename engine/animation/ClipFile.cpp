// Clips written as YAML curves (see AnimationClip.h for the format).
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/yaml/Yaml.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

using yaml::Node;

// A property name in content, what it writes, and how many values follow the time in its keys.
struct PropertyName {
    std::string_view name;
    TrackTarget target;
    int components;
};
// ReadProperty searches this by name and PropertyOf by target, so a target should stand here only
// once.
constexpr PropertyName kTransformProperties[] = {{"position", TrackTarget::Position, 3},
                                                 {"rotation", TrackTarget::Rotation, 4},
                                                 {"scale", TrackTarget::Scale, 3},
                                                 {"euler", TrackTarget::Euler, 3},
                                                 {"active", TrackTarget::Active, 1}};

/// Reads one file; each mistake is logged with its line and the rest goes on.
class ClipFileReader {
public:
    // Holds a reference only: the clip must outlive the reader, which fills it in place.
    explicit ClipFileReader(AnimationClip& clip) : clip_(clip) {}

    void Read(const Node& root) {
        if (!root.IsMapping()) return Fail(root, "a clip is a mapping of length, wrap, events and curves");
        // Length and events are held back until all entries are seen, so the file may list them in
        // any order. The length falls back on the curves' keys, and events are checked against the
        // final length.
        const Node* length = nullptr;
        const Node* events = nullptr;
        for (auto& [key, value] : root.entries) {
            if (key.scalar == "name") {
                if (value.IsScalar()) clip_.name = value.scalar;
            } else if (key.scalar == "length") {
                length = &value;
            } else if (key.scalar == "wrap") {
                if (!value.IsScalar() || !ParseWrapMode(value.scalar, clip_.wrap))
                    Fail(value, "wrap is default, once, loop, pingpong or clamp");
            } else if (key.scalar == "curves") {
                ReadCurves(value);
            } else if (key.scalar == "events") {
                events = &value;
            } else {
                Fail(key, "a clip has no '" + key.scalar + "' (it has name, length, wrap, events and curves)");
            }
        }
        // Curves ending at 0.8 and 1.2 give a length of 1.2. back() needs at least one key, which
        // ReadKeys ensures by refusing an empty list.
        for (auto& track : clip_.tracks) clip_.length = std::max(clip_.length, track.times.back());
        // A valid length in the file wins over the keys, even when it is shorter; a faulty one
        // leaves the length taken from them.
        if (length) ReadLength(*length);
        if (events) ReadEvents(*events);
    }

private:
    void Fail(const Node& where, const std::string& message) { Log::Error("{}: {}", where.Where(), message); }

    // Logs its own failures, so callers just give up on false. By then out may already hold a
    // number that is not finite, so it must not be used.
    bool Number(const Node& node, float& out) {
        std::string error;
        if (!node.AsFloat(out, &error)) {
            Log::Error("{}", error);
            return false;
        }
        if (std::isfinite(out)) return true;
        Fail(node, "a clip's numbers are finite");
        return false;
    }

    void ReadLength(const Node& node) {
        float length = 0;
        if (!Number(node, length)) return;
        if (length < 0) return Fail(node, "a clip's length is 0 or more seconds");
        clip_.length = length;
    }

    void ReadCurves(const Node& node) {
        if (!node.IsSequence()) return Fail(node, "curves are a list");
        for (auto& item : node.items) {
            ClipTrack track;
            // Only a curve read to its end is added, so a mistake costs that curve and leaves no
            // half-filled track behind.
            if (ReadCurve(item, track)) clip_.tracks.push_back(std::move(track));
        }
    }

    bool ReadCurve(const Node& node, ClipTrack& track) {
        if (!node.IsMapping()) {
            Fail(node, "a curve is a mapping of path, property and keys");
            return false;
        }
        const Node* property = node.Find("property");
        const Node* keys = node.Find("keys");
        if (!property || !property->IsScalar() || !keys) {
            Fail(node, "a curve needs a property and keys");
            return false;
        }
        if (const Node* path = node.Find("path"); path && path->IsScalar()) track.path = path->scalar;
        // A lone dot means the player's own object, just like an empty path.
        if (track.path == ".") track.path.clear();
        // The property must come first: it sets the component count that ReadKeys checks against,
        // and the target that ReadInterpolation looks at.
        if (!ReadProperty(*property, track) || !ReadInterpolation(node, track)) return false;
        return ReadKeys(*keys, track);
    }

    bool ReadProperty(const Node& node, ClipTrack& track) {
        for (auto& p : kTransformProperties)
            if (p.name == node.scalar) {
                track.target = p.target;
                track.components = p.components;
                if (p.target == TrackTarget::Active) track.interpolation = ClipTrack::Interpolation::Step;
                return true;
            }
        // Asked only after the table, so a transform name wins over a registered property of the
        // same name. A count of 0 marks an unknown name.
        int components = AnimatedProperties::ComponentsOf(node.scalar);
        if (components == 0) {
            Fail(node, "no animated property '" + node.scalar +
                           "' (position, rotation, scale, euler, active, float:<field> or a registered one)");
            return false;
        }
        track.target = TrackTarget::Property;
        track.property = node.scalar;
        track.components = components;
        return true;
    }

    bool ReadInterpolation(const Node& curve, ClipTrack& track) {
        const Node* node = curve.Find("interpolation");
        // Without the entry the track keeps what it has: linear, or step for active as set by
        // ReadProperty.
        if (!node) return true;
        using I = ClipTrack::Interpolation;
        if (node->scalar == "linear")
            track.interpolation = I::Linear;
        else if (node->scalar == "step")
            track.interpolation = I::Step;
        else if (node->scalar == "smooth")
            track.interpolation = I::Smooth;
        else {
            Fail(*node, "interpolation is linear, step or smooth");
            return false;
        }
        // An on/off value cannot be blended, so step replaces whatever valid word the file gave.
        if (track.target == TrackTarget::Active) track.interpolation = I::Step;
        return true;
    }

    // Checks and stores keys one by one. One bad key makes the whole curve fail, since ReadCurve
    // passes the false on.
    bool ReadKeys(const Node& node, ClipTrack& track) {
        if (!node.IsSequence() || node.items.empty()) {
            Fail(node, "keys are a list of [time, value...]");
            return false;
        }
        for (auto& key : node.items) {
            // One for the time plus the values: 4 items for a position, 5 for a rotation, 2 for
            // active.
            const size_t expected = 1 + static_cast<size_t>(track.components);
            if (!key.IsSequence() || key.items.size() != expected) {
                Fail(key,
                     "a key of " + std::string(PropertyOf(track)) + " is [time" + KeyShape(track.components) + "]");
                return false;
            }
            float time = 0;
            Vec4 value(0);
            if (!Number(key.items[0], time)) return false;
            for (int c = 0; c < track.components; ++c)
                if (!Number(key.items[1 + c], value[c])) return false;
            // Only a step back fails. Equal times pass and keep the file's order, so keys at 0,
            // 0.5 and 0.5 are accepted.
            if (!track.times.empty() && time < track.times.back()) {
                Fail(key, "key times go up");
                return false;
            }
            if (track.target == TrackTarget::Rotation) {
                // Tested before normalizing, which would divide by zero. Other lengths are scaled
                // to 1: (0, 0, 0, 2) is stored as (0, 0, 0, 1).
                if (glm::length(value) == 0) {
                    Fail(key, "a rotation key is a quaternion of non-zero length");
                    return false;
                }
                value = glm::normalize(value);
            }
            track.times.push_back(time);
            track.values.push_back(value);
        }
        return true;
    }

    // The name to show in messages. The Property target is not in the table, so it falls through
    // to the name kept in the track.
    static std::string_view PropertyOf(const ClipTrack& track) {
        for (auto& p : kTransformProperties)
            if (p.target == track.target) return p.name;
        return track.property;
    }
    // For 3 components this gives ", v1, v2, v3", which the message completes to [time, v1, v2,
    // v3].
    static std::string KeyShape(int components) {
        std::string shape;
        for (int c = 0; c < components; ++c) shape += ", v" + std::to_string(c + 1);
        return shape;
    }

    // Needs the final clip length. A faulty event is logged and skipped, and the ones after it are
    // still read.
    void ReadEvents(const Node& node) {
        if (!node.IsSequence()) return Fail(node, "events are a list");
        for (auto& item : node.items) {
            const Node* time = item.Find("time");
            const Node* function = item.Find("function");
            if (!time || !function || !function->IsScalar() || function->scalar.empty()) {
                Fail(item, "an event needs a time and a function");
                continue;
            }
            ClipEvent event;
            event.function = function->scalar;
            if (!Number(*time, event.time)) continue;
            // Both ends belong to the clip: with a length of 1.2, events at 0 and 1.2 are kept and
            // one at 1.3 is dropped.
            if (event.time < 0 || event.time > clip_.length) {
                Fail(*time, "the event lies outside the clip's " + std::to_string(clip_.length) + " s");
                continue;
            }
            float number = 0;
            // A bad float or int is logged but does not cost the event, which is then added
            // without that argument.
            if (const Node* f = item.Find("float"); f && Number(*f, number)) event.floatArgument = number;
            if (const Node* i = item.Find("int")) {
                int whole = 0;
                std::string error;
                if (i->AsInt(whole, &error))
                    event.intArgument = whole;
                else
                    Fail(*i, "an event's int is a whole number");
            }
            // AddEvent sorts by time, so the file may list events in any order; those at the same
            // time keep the file's order.
            clip_.AddEvent(std::move(event));
        }
    }

    AnimationClip& clip_;
};

}  // namespace

// Gives nullptr only when the text cannot be read or parsed as YAML. Mistakes in the content still
// give a clip, holding what could be read.
std::shared_ptr<AnimationClip> AnimationClip::LoadResource(const ResourceFile& file) {
    auto text = file.ReadAll();
    if (!text) return nullptr;
    const std::string fileName = "resources/" + file.path + ".yaml";
    std::string error;
    auto root = yaml::Parse(*text, fileName, error);
    if (!root) {
        Log::Error("{}", error);
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->reference = file.path;
    // Clips/DoorOpen is named DoorOpen. Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name. Set before reading, so a name entry in the file replaces it.
    clip->name = file.path.substr(file.path.find_last_of('/') + 1);
    ClipFileReader(*clip).Read(*root);
    return clip;
}

}  // namespace eng
