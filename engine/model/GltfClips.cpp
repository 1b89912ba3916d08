/*
 * Turns the animations of a glTF file into the model's clips. For each animation, ReadClips reads
 * the channels into curves, taking the clip's length from the latest key, then the wrap mode and
 * events from the animation's extras. Key values are converted to the game's handedness on the way
 * in. Malformed data is refused with an exception, while channels of a kind that is not supported
 * are left out and the rest of the clip is kept.
 */
#include "engine/core/Log.h"
#include "engine/model/GltfReader.h"
#include "engine/model/Handedness.h"

#include <tiny_gltf.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace eng::gltf {

namespace {

// Maps a channel's target path to the curve property and the number of floats in one key. On false
// both outputs are left as they were.
bool PropertyOf(const std::string& targetPath, ClipCurve::Property& property, int& components) {
    if (targetPath == "translation") {
        property = ClipCurve::Property::Position;
        components = 3;
    } else if (targetPath == "rotation") {
        property = ClipCurve::Property::Rotation;
        components = 4;
    } else if (targetPath == "scale") {
        property = ClipCurve::Property::Scale;
        components = 3;
    } else {
        return false;  // morph weights: not animated here
    }
    return true;
}

// Converts one key of three or four floats to the game's handedness. Positions and scales leave w
// at 0; scales pass through unmirrored.
Vec4 ToGameFrame(ClipCurve::Property property, const float* v, const std::string& what) {
    switch (property) {
        case ClipCurve::Property::Position: return Vec4(handedness::MirrorPoint(Vec3(v[0], v[1], v[2])), 0);
        case ClipCurve::Property::Scale: return Vec4(v[0], v[1], v[2], 0);
        case ClipCurve::Property::Rotation: {
            // The file stores x, y, z, w, but the quaternion constructor takes w first. The result
            // is written back in x, y, z, w order.
            Quat q(v[3], v[0], v[1], v[2]);
            if (glm::length(q) == 0) Refuse(what + ": a rotation key is a zero quaternion");
            Quat m = handedness::MirrorRotation(glm::normalize(q));
            return Vec4(m.x, m.y, m.z, m.w);
        }
    }
    return {};
}

/// Returns false for a channel that is left out (with a warning where it matters).
bool ReadChannel(const tinygltf::Model& file, const ModelAsset& model, const tinygltf::Animation& animation,
                 const tinygltf::AnimationChannel& channel, const std::string& what, std::string_view fileName,
                 ClipCurve& curve) {
    if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size()))
        Refuse(fmt::format("{}: sampler {} does not exist", what, channel.sampler));
    // A channel without a target node is allowed by glTF and has nothing to move here, so it is
    // skipped without a warning.
    if (channel.target_node < 0) return false;
    if (channel.target_node >= static_cast<int>(model.nodes.size()))
        Refuse(fmt::format("{}: target node {} does not exist", what, channel.target_node));
    int components = 0;
    if (!PropertyOf(channel.target_path, curve.property, components)) return false;
    const auto& sampler = animation.samplers[channel.sampler];
    if (sampler.interpolation == "CUBICSPLINE") {
        Log::Warning("{}: {}: cubic spline keys are not read; bake the clip to linear keys", fileName, what);
        return false;
    }
    // Any interpolation other than these two names is treated as linear.
    curve.step = sampler.interpolation == "STEP";
    curve.times = ReadFloats(file, sampler.input, 1, what + " key times");
    auto values = ReadFloats(file, sampler.output, components, what + " key values");
    // Each time needs exactly one value. For a rotation, 12 floats make 3 keys and so need 3
    // times.
    if (values.size() / components != curve.times.size())
        Refuse(fmt::format("{}: {} key times but {} key values", what, curve.times.size(), values.size() / components));
    if (curve.times.empty()) Refuse(what + ": it has no keys");
    // Equal neighbouring times pass. The order matters beyond playback: it lets the test of the
    // first key below cover all of them, and lets ReadClips take the last key as the curve's end.
    if (!std::is_sorted(curve.times.begin(), curve.times.end()))
        Refuse(what + ": its key times are not in ascending order");
    if (curve.times.front() < 0) Refuse(what + ": a key time is below 0");
    curve.values.reserve(curve.times.size());
    // Values are flat, so key i starts at i * components: key 2 of a rotation begins at index 8.
    for (size_t i = 0; i < curve.times.size(); ++i)
        curve.values.push_back(ToGameFrame(curve.property, &values[i * components], what));
    curve.path = model.NodePath(channel.target_node);
    return true;
}

// Gives nullptr both for a missing key and for a value that is not an object, so an animation
// without extras simply has no settings. The pointer refers into the parsed file and is not owned.
const tinygltf::Value* Member(const tinygltf::Value& object, const char* key) {
    if (!object.IsObject() || !object.Has(key)) return nullptr;
    return &object.Get(key);
}

// A "loop" of true sets looping first; "wrap" is read after it and so has the last word when both
// are present. A "loop" that is false or not a boolean changes nothing.
void ReadWrap(const tinygltf::Value& extras, ClipData& clip, const std::string& what) {
    if (const auto* loop = Member(extras, "loop"); loop && loop->IsBool() && loop->Get<bool>())
        clip.wrap = WrapMode::Loop;
    const auto* wrap = Member(extras, "wrap");
    if (!wrap) return;
    const std::string name = wrap->IsString() ? wrap->Get<std::string>() : "";
    if (!ParseWrapMode(name, clip.wrap))
        Refuse(fmt::format("{}: wrap '{}' is none of default, once, loop, pingpong, clamp", what, name));
}

// Time and function are required; "float" and "int" are optional and keep the event's defaults
// when absent. The clip's length must be final before this runs, since the time is held within it.
ClipEvent ReadEvent(const tinygltf::Value& in, const ClipData& clip, const std::string& what,
                    std::string_view fileName) {
    ClipEvent event;
    const auto* time = Member(in, "time");
    const auto* function = Member(in, "function");
    if (!time || !time->IsNumber() || !std::isfinite(time->GetNumberAsDouble()))
        Refuse(what + ": an event needs a finite time");
    if (!function || !function->IsString() || function->Get<std::string>().empty())
        Refuse(what + ": an event needs the name of a function");
    event.function = function->Get<std::string>();
    event.time = static_cast<float>(time->GetNumberAsDouble());
    // In a clip of 2 s, an event at 2.5 s is moved to 2 and one at -1 s to 0.
    if (event.time < 0 || event.time > clip.length) {
        Log::Warning("{}: {}: event '{}' at {} s lies outside the clip's {} s; it fires at the nearer end", fileName,
                     what, event.function, event.time, clip.length);
        event.time = std::clamp(event.time, 0.0f, clip.length);
    }
    if (const auto* f = Member(in, "float")) {
        if (!f->IsNumber() || !std::isfinite(f->GetNumberAsDouble()))
            Refuse(what + ": an event's float is not a number");
        event.floatArgument = static_cast<float>(f->GetNumberAsDouble());
    }
    if (const auto* i = Member(in, "int")) {
        if (!i->IsNumber()) Refuse(what + ": an event's int is not a number");
        event.intArgument = i->GetNumberAsInt();
    }
    return event;
}

void ReadEvents(const tinygltf::Value& extras, ClipData& clip, const std::string& what, std::string_view fileName) {
    const auto* events = Member(extras, "events");
    if (!events) return;
    if (!events->IsArray()) Refuse(what + ": events are a list");
    for (size_t i = 0; i < events->ArrayLen(); ++i)
        clip.events.push_back(ReadEvent(events->Get(int(i)), clip, what, fileName));
    // Sorted after clamping, so the order matches the final times. The sort is stable: events at
    // the same time, including those clamped to the same end, keep the order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

}  // namespace

void ReadClips(const tinygltf::Model& file, ModelAsset& model, std::string_view fileName) {
    for (size_t a = 0; a < file.animations.size(); ++a) {
        const auto& animation = file.animations[a];
        ClipData clip;
        // The number is the animation's place in the file, counted from 0 with named ones
        // included: an unnamed third animation becomes "Animation2".
        clip.name = animation.name.empty() ? fmt::format("Animation{}", a) : animation.name;
        std::string what = fmt::format("animation '{}'", clip.name);
        for (size_t c = 0; c < animation.channels.size(); ++c) {
            ClipCurve curve;
            std::string channelWhat = fmt::format("{} channel {}", what, c);
            // A skipped channel adds neither a curve nor length, so the clip is only as long as
            // the curves it keeps.
            if (!ReadChannel(file, model, animation, animation.channels[c], channelWhat, fileName, curve)) continue;
            clip.length = std::max(clip.length, curve.times.back());
            clip.curves.push_back(std::move(curve));
        }
        ReadWrap(animation.extras, clip, what);
        // Must follow the channel loop, as events are clamped to the length found there.
        ReadEvents(animation.extras, clip, what, fileName);
        model.clips.push_back(std::move(clip));
    }
}

}  // namespace eng::gltf
