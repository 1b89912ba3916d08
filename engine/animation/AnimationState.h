#pragma once
// One clip's playback inside an animation player: its time, speed, weight,
// layer and blend mode, and the bones it is limited to.
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace eng {

class Animation;
class Object;
struct EventCrossing;

/// Blend states share their layer's weight; additive ones add their change
/// from their first frame on top, scaled by their own weight, and take none.
KV_ENUM(AnimationBlendMode, Blend, Additive);

class AnimationState {
public:
    AnimationState(Animation& owner, ClipPtr clip, std::string name);

    const std::string& name() const { return name_; }
    const ClipPtr& clip() const { return clip_; }
    /// The clip's length in seconds, whatever the speed.
    float length() const { return clip_->length; }

    /// Seconds since the start, unwrapped: a looping state goes past its length.
    float time() const { return static_cast<float>(time_); }
    /// A jump: the next evaluation shows this time, without advancing, and
    /// fires the events that lie exactly on it.
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float fraction);

    float weight() const { return weight_; }
    /// Sets the weight at once and ends any fade.
    void SetWeight(float weight);

    /// Playback rate; 0 holds, negative plays backward.
    float speed = 1;
    /// Per bone, higher layers take their weight first.
    int layer = 0;
    /// Default: the clip's own, else the player's, else once.
    WrapMode wrapMode = WrapMode::Default;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    /// Only an enabled state advances, poses and fires events.
    bool enabled = false;

    /// Limits the state to this bone (and, when recursive, all below it). With
    /// several, the state drives the union; with none, everything.
    void AddMixingTransform(Object* bone, bool recursive = true);
    void RemoveMixingTransform(Object* bone);

    WrapMode EffectiveWrap() const;

    // --- Used by the player.
    /// Enables without touching the time: a stopped or finished state is at 0.
    void Enable() { enabled = true; }
    /// Moves the weight toward a target over some seconds (0: at once).
    /// Repeating the same fade every frame keeps its first pace, so it ends in time.
    void FadeTo(float target, float seconds, bool stopWhenFaded);
    /// Disables and rewinds, with no weight.
    void Stop();
    /// One frame: fades, advances and lists the events passed. Returns false
    /// when the state stopped on fading out.
    bool Advance(float deltaSeconds, std::vector<EventCrossing>& crossings);
    /// A play-once state that reached its end this frame; the player stops it
    /// once the last frame is posed.
    bool finished() const { return finished_; }
    /// The time within the clip to pose.
    float SampleTime() const;
    /// Whether a track's target object lies under the mixing bones.
    bool Covers(const Object& target) const;
    bool HasMixing() const { return !mixing_.empty(); }

    // Bindings of the clip's tracks to the player's channels (PoseMixer).
    std::vector<int> trackChannels;
    std::vector<uint32_t> trackCursors;

private:
    struct MixingBone {
        Ref<Object> bone;
        bool recursive = true;
    };
    bool PassesEnd(double time) const;

    Animation& owner_;
    ClipPtr clip_;
    std::string name_;
    double time_ = 0;
    float weight_ = 0;
    bool fading_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second
    bool stopWhenFaded_ = false;
    bool jumped_ = true;
    bool finished_ = false;
    std::vector<MixingBone> mixing_;
};

}  // namespace eng
