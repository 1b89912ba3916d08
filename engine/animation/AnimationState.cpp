/*
 * Keeps the time, weight and fade of one clip's playback. Advance moves the fade first, then the
 * time, then ends a play-once state and collects the events passed; SampleTime afterwards folds
 * the unwrapped time into the clip. SetTime and Stop set jumped_, which makes the next Advance
 * hold the time once and count events lying on it.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Animation.h"
#include "engine/animation/EventCrossings.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationState::AnimationState(Animation& owner, ClipPtr clip, std::string name)
    : owner_(owner), clip_(std::move(clip)), name_(std::move(name)) {}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    jumped_ = true;
    // Takes back an end reached by the last Advance, so finished() no longer reports it after a
    // jump.
    finished_ = false;
}

float AnimationState::normalizedTime() const { return length() > 0 ? static_cast<float>(time_ / length()) : 0.0f; }

void AnimationState::SetNormalizedTime(float fraction) { SetTime(fraction * length()); }

void AnimationState::SetWeight(float weight) {
    weight_ = weight;
    fading_ = false;
    stopWhenFaded_ = false;
}

void AnimationState::AddMixingTransform(Object* bone, bool recursive) {
    if (!bone) {
        Log::Warning("State '{}' is given no bone to mix; it keeps driving what it drove", name_);
        return;
    }
    mixing_.push_back({bone, recursive});
    owner_.MarkBindingsDirty();
}

void AnimationState::RemoveMixingTransform(Object* bone) {
    // Takes out every entry for the bone, also when it was added twice.
    std::erase_if(mixing_, [bone](const MixingBone& m) { return m.bone.Get() == bone; });
    owner_.MarkBindingsDirty();
}

WrapMode AnimationState::EffectiveWrap() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (clip_->wrap != WrapMode::Default) return clip_->wrap;
    if (owner_.wrapMode != WrapMode::Default) return owner_.wrapMode;
    return WrapMode::Once;
}

void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
    target = std::max(target, 0.0f);
    stopWhenFaded_ = stopWhenFaded;
    if (seconds <= 0 || weight_ == target) {
        weight_ = target;
        fading_ = false;
        if (stopWhenFaded && target == 0) Stop();
        return;
    }
    float rate = std::abs(target - weight_) / seconds;
    // A repeated fade would slow down as the gap shrinks. From 0 to 1 in 0.3 s the rate is 3.33;
    // asked again at weight 0.5 it would be 1.67, so the greater is kept.
    if (fading_ && fadeTarget_ == target) rate = std::max(rate, fadeRate_);
    fading_ = true;
    fadeTarget_ = target;
    fadeRate_ = rate;
}

void AnimationState::Stop() {
    enabled = false;
    time_ = 0;
    weight_ = 0;
    fading_ = false;
    stopWhenFaded_ = false;
    jumped_ = true;
    finished_ = false;
}

// Speed 0 counts as forward. A play-once state at time 0 with negative speed is at its end at
// once, so playing backward needs a time set first.
bool AnimationState::PassesEnd(double time) const { return speed >= 0 ? time >= length() : time <= 0; }

bool AnimationState::Advance(float deltaSeconds, std::vector<EventCrossing>& crossings) {
    finished_ = false;
    if (fading_) {
        float step = fadeRate_ * deltaSeconds;
        // The clamp lands exactly on the target, which the equality test below relies on.
        weight_ = weight_ < fadeTarget_ ? std::min(weight_ + step, fadeTarget_) : std::max(weight_ - step, fadeTarget_);
        if (weight_ == fadeTarget_) {
            fading_ = false;
            if (stopWhenFaded_ && weight_ == 0) {
                Stop();
                return false;
            }
        }
    }
    const double from = time_;
    double to = jumped_ ? from : from + static_cast<double>(deltaSeconds) * speed;
    const bool includeFrom = jumped_;
    jumped_ = false;
    const WrapMode wrap = EffectiveWrap();
    // Cut back to the end, so the last frame is posed: length 2, time 1.9 and a step of 0.2 give
    // 2, not 2.1.
    if (wrap == WrapMode::Once && PassesEnd(to)) {
        to = speed >= 0 ? length() : 0.0;
        finished_ = true;
    }
    time_ = to;
    // Tested after the fade step, so a state fading in from 0 can fire in its first frame.
    if (weight_ > 0 && !clip_->events.empty())
        FindEventCrossings(clip_->events, length(), wrap, from, to, includeFrom, crossings);
    return true;
}

float AnimationState::SampleTime() const {
    const double L = length();
    switch (EffectiveWrap()) {
        case WrapMode::Loop: {
            if (L <= 0) return 0;
            double t = std::fmod(time_, L);
            return static_cast<float>(t < 0 ? t + L : t);
        }
        case WrapMode::PingPong: {
            if (L <= 0) return 0;
            // Up and back takes 2 * L: with L = 2, time 3 gives 4 - 3 = 1. Negative times mirror
            // positive ones.
            double t = std::fmod(std::abs(time_), 2 * L);
            return static_cast<float>(t > L ? 2 * L - t : t);
        }
        default: return static_cast<float>(std::clamp(time_, 0.0, L));
    }
}

bool AnimationState::Covers(const Object& target) const {
    if (mixing_.empty()) return true;
    for (auto& m : mixing_) {
        const Object* bone = m.bone.Get();
        // A dead bone matches nothing but its entry still counts, so a state whose bones all died
        // drives nothing, not everything.
        if (!bone) continue;
        if (&target == bone || (m.recursive && target.IsChildOf(bone))) return true;
    }
    return false;
}

}  // namespace eng
