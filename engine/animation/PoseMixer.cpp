/*
 * Turns the sampled tracks of several animation states into one pose on the scene objects. Refresh
 * has to run before Apply: it binds when needed and fills the states' trackChannels with indices
 * into channels_, which hold only until the next bind. Apply then blends layer by layer into the
 * per-frame fields of the channels, keeps additive changes aside in additives_ until the ordinary
 * blend is settled, and writes to the objects last.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace eng {

namespace {

/// How often (in evaluations) a player looks again for objects its tracks
/// did not find, such as a panel's child that is made later.
constexpr int kMissingRetryFrames = 30;

Quat AsQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 AsVec4(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

Vec4 EulerToRotation(const Vec4& degrees) { return AsVec4(math::Euler(degrees.x, degrees.y, degrees.z)); }

/// The turn `delta` taken `t` times (t may exceed 1).
Quat ScaleRotation(Quat delta, float t) {
    // q and -q are the same turn; the one with w >= 0 is the short way round, so a 270 degree
    // delta is scaled as -90.
    if (delta.w < 0) delta = -delta;
    float half = std::acos(std::min(delta.w, 1.0f));
    float sine = std::sin(half);
    if (sine < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 axis = Vec3(delta.x, delta.y, delta.z) / sine;
    // A quaternion holds half the angle: a 90 degree delta has half = 45, and t = 2 makes that 90,
    // which is a turn of 180.
    float scaled = half * t;
    return Quat(std::cos(scaled), axis * std::sin(scaled));
}

// Euler and quaternion tracks on one object land in the same channel, so they blend with each
// other instead of overwriting.
TrackTarget ChannelKind(TrackTarget target) { return target == TrackTarget::Euler ? TrackTarget::Rotation : target; }

}  // namespace

// Counting calls since the last bind spaces out the retries: a path that stays missing costs one
// full rebind in 30 calls, not one in every call.
void PoseMixer::Refresh(Object& root, const std::vector<std::unique_ptr<AnimationState>>& states) {
    ++framesSinceBind_;
    if (dirty_ || !StillBound() || (missing_ && framesSinceBind_ >= kMissingRetryFrames)) Bind(root, states);
}

bool PoseMixer::StillBound() const {
    for (auto& c : channels_) {
        const Object* object = c.object.Get();
        if (!object || object->parent() != c.parent) return false;
        if (c.kind == TrackTarget::Property && !c.component) return false;
    }
    return true;
}

void PoseMixer::Bind(Object& root, const std::vector<std::unique_ptr<AnimationState>>& states) {
    // Rest values survive a rebinding, so additive states keep their base.
    std::map<std::tuple<uint64_t, TrackTarget, const AnimatedProperty*>, Vec4> rests;
    // Read would now return a value that is already animated, so the old rest is carried over by
    // object id, kind and property. Channels whose object has died are left out.
    for (auto& c : channels_)
        if (c.object) rests[{c.object->Id(), c.kind, c.property}] = c.rest;
    channels_.clear();
    dirty_ = false;
    missing_ = false;
    framesSinceBind_ = 0;
    for (auto& state : states) {
        const auto& tracks = state->clip()->tracks;
        state->trackChannels.assign(tracks.size(), -1);
        state->trackCursors.assign(tracks.size(), 0);
        for (size_t i = 0; i < tracks.size(); ++i) {
            Object* target = root.Find(tracks[i].path);
            if (!target) {
                // A missing object asks for a later retry; one the state does not cover, below,
                // stays at -1 without asking.
                missing_ = true;
                continue;
            }
            if (!state->Covers(*target)) continue;
            state->trackChannels[i] = ChannelFor(*target, tracks[i]);
        }
    }
    for (auto& c : channels_) {
        auto it = rests.find({c.object->Id(), c.kind, c.property});
        c.rest = it != rests.end() ? it->second : Read(c);
    }
}

int PoseMixer::ChannelFor(Object& target, const ClipTrack& track) {
    TrackTarget kind = ChannelKind(track.target);
    AnimatedProperties::Bound bound;
    if (kind == TrackTarget::Property) {
        bound = AnimatedProperties::Find(track.property, target);
        if (!bound.component) {
            missing_ = true;
            return -1;
        }
    }
    for (size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.object.Get() == &target && c.kind == kind && c.property == bound.property) return static_cast<int>(i);
    }
    Channel channel;
    channel.object = &target;
    channel.parent = target.parent();
    channel.kind = kind;
    channel.property = bound.property;
    channel.component = bound.component;
    channels_.push_back(std::move(channel));
    return static_cast<int>(channels_.size() - 1);
}

// Euler tracks are interpolated in degrees and converted afterwards, so linear keys of 0 and 350
// pass 175 halfway instead of taking the short way back. The state's own cursor lets Evaluate
// begin its search where it last was.
Vec4 PoseMixer::Sample(AnimationState& state, size_t track) {
    const ClipTrack& t = state.clip()->tracks[track];
    Vec4 value = t.Evaluate(state.SampleTime(), state.trackCursors[track]);
    return t.target == TrackTarget::Euler ? EulerToRotation(value) : value;
}

void PoseMixer::Apply(std::vector<AnimationState*>& posing) {
    if (posing.empty()) return;
    // BlendLayer takes runs of equal layer, so the highest must come first. The stable sort keeps
    // the caller's order within a layer, on which the result of several additive rotations
    // depends.
    std::stable_sort(posing.begin(), posing.end(),
                     [](const AnimationState* a, const AnimationState* b) { return a->layer > b->layer; });
    for (auto& c : channels_) {
        c.sum = Vec4(0);
        c.weight = 0;
        c.remaining = 1;
        c.layerWeight = 0;
        c.additive = false;
    }
    additives_.clear();
    for (size_t i = 0; i < posing.size();) {
        size_t j = i;
        while (j < posing.size() && posing[j]->layer == posing[i]->layer) ++j;
        BlendLayer(posing.data() + i, posing.data() + j);
        i = j;
    }
    for (size_t ci = 0; ci < channels_.size(); ++ci) {
        Channel& c = channels_[ci];
        if (c.weight <= 0 && !c.additive) continue;
        // With layer 1 at weight 0.25 over layer 0 at 1, the factors are 0.25 and 0.75 and the sum
        // is divided by 1. A channel with additive changes alone starts from its rest.
        Vec4 value = c.weight > 0 ? c.sum / c.weight : c.rest;
        if (c.kind == TrackTarget::Rotation) value = glm::normalize(value);
        c.sum = value;  // the base that additive deltas go onto
    }
    // Pushed from the top layer down; applied from the bottom up.
    for (auto it = additives_.rbegin(); it != additives_.rend(); ++it) {
        Channel& c = channels_[it->channel];
        if (c.kind == TrackTarget::Rotation)
            c.sum = AsVec4(AsQuat(c.sum) * ScaleRotation(AsQuat(it->delta), it->factor));
        else
            c.sum += it->delta * it->factor;
    }
    for (auto& c : channels_)
        if (c.weight > 0 || c.additive) Write(c, c.sum);
}

void PoseMixer::BlendLayer(AnimationState** first, AnimationState** last) {
    auto forEachTrack = [](AnimationState& s, auto&& visit) {
        for (size_t t = 0; t < s.trackChannels.size(); ++t)
            if (s.trackChannels[t] >= 0) visit(t, s.trackChannels[t]);
    };
    auto isAdditive = [](const AnimationState* s) { return s->blendMode == AnimationBlendMode::Additive; };
    for (auto** s = first; s != last; ++s)
        if (!isAdditive(*s)) forEachTrack(**s, [&](size_t, int c) { channels_[c].layerWeight += (*s)->weight(); });
    // Additive states see the weight that the layers above left.
    for (auto** s = first; s != last; ++s) {
        if (!isAdditive(*s)) continue;
        forEachTrack(**s, [&](size_t t, int ci) {
            Channel& c = channels_[ci];
            float factor = (*s)->weight() * c.remaining;
            if (factor <= 0) return;
            const ClipTrack& track = (*s)->clip()->tracks[t];
            Vec4 value = Sample(**s, t);
            Vec4 first =
                track.target == TrackTarget::Euler ? EulerToRotation(track.values.front()) : track.values.front();
            // Here first * delta = value, so the delta is a turn in the first key's own frame, and
            // Apply multiplies it on the right to match.
            Vec4 delta =
                c.kind == TrackTarget::Rotation ? AsVec4(glm::inverse(AsQuat(first)) * AsQuat(value)) : value - first;
            additives_.push_back({ci, delta, factor});
            c.additive = true;
        });
    }
    for (auto** s = first; s != last; ++s) {
        if (isAdditive(*s)) continue;
        forEachTrack(**s, [&](size_t t, int ci) {
            Channel& c = channels_[ci];
            // Weights of 1 and 0.5 total 1.5 and become shares of 2/3 and 1/3; 0.3 and 0.2 stay as
            // they are and leave half for the layers below.
            float share = c.layerWeight > 1 ? (*s)->weight() / c.layerWeight : (*s)->weight();
            float factor = share * c.remaining;
            if (factor <= 0) return;
            Vec4 value = Sample(**s, t);
            // q and -q are the same rotation but would cancel in a sum, so the value is flipped to
            // the side of the running total.
            if (c.kind == TrackTarget::Rotation && c.weight > 0 && glm::dot(c.sum, value) < 0) value = -value;
            c.sum += value * factor;
            c.weight += factor;
        });
    }
    // The rest passes down, once per channel this layer reached.
    for (auto** s = first; s != last; ++s) {
        if (isAdditive(*s)) continue;
        forEachTrack(**s, [&](size_t, int ci) {
            Channel& c = channels_[ci];
            // The first visit zeroes layerWeight, so further states on this channel skip it and
            // remaining shrinks once. The next layer also finds its total back at 0.
            if (c.layerWeight <= 0) return;
            c.remaining *= 1 - std::min(c.layerWeight, 1.0f);
            c.layerWeight = 0;
        });
    }
}

Vec4 PoseMixer::Read(const Channel& c) {
    const Object& o = *c.object;
    switch (c.kind) {
        case TrackTarget::Position: return Vec4(o.localPosition(), 0);
        case TrackTarget::Rotation: return AsVec4(o.localRotation());
        case TrackTarget::Scale: return Vec4(o.localScale(), 0);
        case TrackTarget::Active: return Vec4(o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0);
        case TrackTarget::Property: return c.property->get(*c.component);
        case TrackTarget::Euler: break;
    }
    return {};
}

// Transforms and activity are compared first, so an unchanged pose calls no setter; a registered
// property is set every time.
void PoseMixer::Write(Channel& c, const Vec4& value) {
    Object& o = *c.object;
    switch (c.kind) {
        case TrackTarget::Position:
            if (o.localPosition() != Vec3(value)) o.SetLocalPosition(Vec3(value));
            break;
        case TrackTarget::Rotation:
            if (AsVec4(o.localRotation()) != value) o.SetLocalRotation(AsQuat(value));
            break;
        case TrackTarget::Scale:
            if (o.localScale() != Vec3(value)) o.SetLocalScale(Vec3(value));
            break;
        case TrackTarget::Active: {
            // A blend of on and off is on from halfway.
            constexpr float kOnFrom = 0.5f;
            bool active = value.x >= kOnFrom;
            if (o.activeSelf() != active) o.SetActive(active);
            break;
        }
        case TrackTarget::Property: c.property->set(*c.component, value); break;
        case TrackTarget::Euler: break;
    }
}

}  // namespace eng
