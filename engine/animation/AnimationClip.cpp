/*
 * Finds playable clips by their content name and reads and writes the clip and wrap mode fields of
 * content. A reference with a '#' leads to a model file, whose clips FromModel converts together
 * into one ModelClips resource; any other goes to the curve file loader. Read and Parse of a clip
 * field both go through Load, and Describe gives back the reference kept in the clip.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/yaml/Yaml.h"

#include <algorithm>

namespace eng {

namespace {

constexpr char kClipSeparator = '#';

/// The clips of one model file, made playable once and cached with the load.
struct ModelClips {
    // The model's own extensions, so the part before the '#' is looked up under the same file
    // types as the model itself.
    static constexpr std::array<std::string_view, 2> kExtensions = ModelAsset::kExtensions;
    static std::shared_ptr<ModelClips> LoadResource(const ResourceFile& file) {
        auto model = Resources::Load<ModelAsset>(file.path);
        if (!model) return nullptr;
        auto out = std::make_shared<ModelClips>();
        // The reference is put together again as Load takes it apart: clip Run of Models/A becomes
        // Models/A#Run.
        for (auto& clip : model->clips)
            out->clips.push_back(AnimationClip::FromModel(clip, file.path + kClipSeparator + clip.name));
        return out;
    }
    std::vector<ClipPtr> clips;
};

TrackTarget TargetOf(ClipCurve::Property property) {
    switch (property) {
        case ClipCurve::Property::Position: return TrackTarget::Position;
        case ClipCurve::Property::Rotation: return TrackTarget::Rotation;
        case ClipCurve::Property::Scale: return TrackTarget::Scale;
    }
    // Reached only by a value that is none of the cases above.
    return TrackTarget::Position;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view reference) {
    // The first '#' splits, so a clip name may hold more of them: Models/A#Run#2 asks Models/A for
    // the clip Run#2.
    size_t separator = reference.find(kClipSeparator);
    if (separator == std::string_view::npos) return Resources::Load<AnimationClip>(reference);
    auto model = Resources::Load<ModelClips>(reference.substr(0, separator));
    if (!model) return nullptr;
    std::string_view name = reference.substr(separator + 1);
    // Where two clips share a name, the first in the model's order is found.
    for (auto& clip : model->clips)
        if (clip->name == name) return clip;
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::FromModel(const ClipData& data, std::string reference) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = data.name;
    clip->reference = std::move(reference);
    clip->length = data.length;
    clip->wrap = data.wrap;
    clip->events = data.events;
    for (auto& curve : data.curves) {
        ClipTrack track;
        track.path = curve.path;
        track.target = TargetOf(curve.property);
        track.components = curve.property == ClipCurve::Property::Rotation ? 4 : 3;
        track.interpolation = curve.step ? ClipTrack::Interpolation::Step : ClipTrack::Interpolation::Linear;
        track.times = curve.times;
        track.values = curve.values;
        clip->tracks.push_back(std::move(track));
    }
    return clip;
}

void AnimationClip::AddEvent(ClipEvent event) {
    // The binary search needs the list sorted already. It stops at the first later event, so a new
    // one at 0.5 among 0.2, 0.5 and 0.9 goes between 0.5 and 0.9.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float time, const ClipEvent& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

// ------------------------------------------------------------- field types

void FieldTypeFor<ClipPtr>::Read(void* value, const yaml::Node& node, ReadContext& context) const {
    auto& clip = *static_cast<ClipPtr*>(value);
    // Cleared first, so a null or a failed load leaves the field empty and not on its former clip.
    clip.reset();
    if (node.kind == yaml::Node::Kind::Null) return;
    if (node.kind != yaml::Node::Kind::Scalar) return context.Error(node, "a clip is named by its resource path");
    clip = AnimationClip::Load(node.scalar);
    if (!clip) context.Error(node, "no clip '" + node.scalar + "'");
}

std::string FieldTypeFor<ClipPtr>::Describe(const void* value) const {
    auto& clip = *static_cast<const ClipPtr*>(value);
    return clip ? clip->reference : "null";
}

bool FieldTypeFor<ClipPtr>::Parse(void* value, std::string_view text) const {
    // Loaded aside first: unlike Read, a failure here leaves the field's present clip in place.
    auto clip = AnimationClip::Load(text);
    if (!clip) return false;
    *static_cast<ClipPtr*>(value) = std::move(clip);
    return true;
}

void FieldTypeFor<WrapMode>::Read(void* value, const yaml::Node& node, ReadContext& context) const {
    if (node.kind != yaml::Node::Kind::Scalar || !ParseWrapMode(node.scalar, *static_cast<WrapMode*>(value)))
        context.Error(node, "a wrap mode is default, once, loop, pingpong or clamp");
}

std::string FieldTypeFor<WrapMode>::Describe(const void* value) const {
    return std::string(WrapModeName(*static_cast<const WrapMode*>(value)));
}

bool FieldTypeFor<WrapMode>::Parse(void* value, std::string_view text) const {
    return ParseWrapMode(text, *static_cast<WrapMode*>(value));
}

}  // namespace eng
