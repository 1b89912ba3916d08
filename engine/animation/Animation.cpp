/*
 * Plays clips on an object through one named state per clip, and turns the enabled states into a
 * pose and a run of event messages. The states are made from the content fields on first use, so
 * every path that reads or changes them goes through EnsureStates first. Starting a clip affects
 * other states on its own layer only. Evaluate moves time on, applies the pose, stops finished
 * states and sends events last, whereas Sample poses the states as they stand, without moving time
 * or sending events.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/EventCrossings.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace eng {

COMPONENT(Animation, Component) {
    FIELD(clip);
    FIELD(clips);
    FIELD(playAutomatically);
    FIELD(wrapMode);
}

namespace {

std::string PlaceOf(const Component& c) { return c.GetObject() ? c.GetObject()->Path() : "(no object)"; }

/// One event passed this frame, kept by clip so a handler may remove its state.
struct FiredEvent {
    ClipPtr clip;
    int event;
};

}  // namespace

Animation::Animation() : mixer_(std::make_unique<PoseMixer>()) {}

// States are built with a reference to their own player, so they are not copied: the copy takes
// the content fields and an empty mixer, and makes its own states on first use.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      clips(other.clips),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      mixer_(std::make_unique<PoseMixer>()) {}

Animation::~Animation() = default;

void Animation::OnCreate() {
    EnsureStates();
    AnimationSystem::Register(*this);
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::EnsureStates() {
    if (statesMade_) return;
    // Set before the loop because AddClip calls back into EnsureStates; set afterwards, the two
    // would recurse without end.
    statesMade_ = true;
    for (auto& c : clips)
        if (c) AddClip(c, c->name);
    // The default clip gives way to a listed clip of the same name. Among listed clips that share
    // a name, the last one wins, since AddClip replaces.
    if (clip && !GetState(clip->name)) AddClip(clip, clip->name);
}

void Animation::MarkBindingsDirty() { mixer_->MarkDirty(); }

// ------------------------------------------------------------------ states

AnimationState* Animation::AddClip(const ClipPtr& newClip, std::string_view name) {
    EnsureStates();
    if (!newClip) {
        Log::Error("{}: Animation is given no clip for state '{}'", PlaceOf(*this), name);
        return nullptr;
    }
    auto state = std::make_unique<AnimationState>(*this, newClip, std::string(name));
    AnimationState* added = state.get();
    MarkBindingsDirty();
    for (auto& existing : states_)
        if (existing->name() == name) {
            // Replacing a state destroys the old one, so pointers to it held by callers dangle.
            // The new state takes its slot, which keeps the order of states_.
            existing = std::move(state);
            return added;
        }
    states_.push_back(std::move(state));
    return added;
}

void Animation::RemoveClip(std::string_view name) {
    // The states must exist before the removal; otherwise the first later use would build them and
    // bring the clip back.
    EnsureStates();
    std::erase_if(states_, [name](const auto& s) { return s->name() == name; });
    MarkBindingsDirty();
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState& Animation::operator[](std::string_view name) {
    if (AnimationState* s = GetState(name)) return *s;
    // StateOrWarn shares this set of names, so a missing state is logged once per player,
    // whichever of the two meets it first.
    if (reportedNames_.emplace(name).second) Log::Error("{}: Animation has no state '{}'", PlaceOf(*this), name);
    // One stand-in for every missing name, so an earlier reference to it stays valid.
    if (!standIn_) standIn_ = std::make_unique<AnimationState>(*this, std::make_shared<AnimationClip>(), "");
    return *standIn_;
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() {
    EnsureStates();
    return states_;
}

AnimationState* Animation::StateOrWarn(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s && reportedNames_.emplace(name).second)
        Log::Warning("{}: Animation has no state '{}' to play", PlaceOf(*this), name);
    return s;
}

// ----------------------------------------------------------------- playing

bool Animation::Play() {
    EnsureStates();
    if (!clip) return false;
    // The default clip may have been assigned after the states were made, so it can still lack
    // one.
    if (!GetState(clip->name)) AddClip(clip, clip->name);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = StateOrWarn(name);
    if (!s) return false;
    // Other layers play on: a flinch started on layer 40 leaves a walk on layer 2 running.
    for (auto& other : states_)
        if (other.get() != s && other->enabled && other->layer == s->layer) other->Stop();
    s->Enable();
    s->SetWeight(1);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeSeconds) {
    AnimationState* s = StateOrWarn(name);
    if (!s) return;
    s->Enable();
    s->FadeTo(1, fadeSeconds, false);
    for (auto& other : states_)
        if (other.get() != s && other->enabled && other->layer == s->layer) other->FadeTo(0, fadeSeconds, true);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeSeconds) {
    // A missing name is ignored without a log line, unlike in Play and CrossFade, and no other
    // state is faded, even on the same layer.
    AnimationState* s = GetState(name);
    if (!s) return;
    s->Enable();
    s->FadeTo(targetWeight, fadeSeconds, false);
}

void Animation::Stop() {
    for (auto& s : states()) s->Stop();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->Stop();
}

void Animation::Rewind() {
    for (auto& s : states()) s->SetTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->SetTime(0);
}

bool Animation::IsPlaying(std::string_view name) {
    AnimationState* s = GetState(name);
    // This looks at enabled and not at weight, so a state blended down to 0 still counts as
    // playing while it is enabled.
    return s && s->enabled;
}

bool Animation::isPlaying() {
    for (auto& s : states())
        if (s->enabled) return true;
    return false;
}

// -------------------------------------------------------------- evaluation

void Animation::Sample() {
    if (!GetObject()) return;
    EnsureStates();
    mixer_->Refresh(object(), states_);
    std::vector<AnimationState*> posing;
    for (auto& s : states_)
        if (s->enabled && s->weight() > 0) posing.push_back(s.get());
    mixer_->Apply(posing);
}

void Animation::Evaluate(float deltaSeconds) {
    EnsureStates();
    mixer_->Refresh(object(), states_);
    std::vector<AnimationState*> posing;
    std::vector<EventCrossing> crossings;
    std::vector<FiredEvent> fired;
    for (auto& s : states_) {
        if (!s->enabled) continue;
        crossings.clear();
        // A state whose Advance returns false adds neither events nor pose this frame.
        if (!s->Advance(deltaSeconds, crossings)) continue;
        for (auto& c : crossings) fired.push_back({s->clip(), c.event});
        // The events were collected above this test, so a state at zero weight still fires them
        // although it does not pose.
        if (s->weight() > 0) posing.push_back(s.get());
    }
    mixer_->Apply(posing);
    // Finished states are stopped only after Apply, so their last pose still reaches the object.
    for (auto& s : states_)
        if (s->finished()) s->Stop();

    // Messages go out after all loops over states_, because a handler may add or remove clips and
    // so change that list. It may also destroy this player, which is why the reference is tested
    // first, before any member is touched.
    Ref<Animation> self(this);
    for (auto& f : fired) {
        // A handler may disable this player or its object: the rest is dropped.
        if (!self || !enabled() || !object().activeInHierarchy()) return;
        const ClipEvent& e = f.clip->events[f.event];
        // A float argument takes precedence over an int one; with neither, the handler receives an
        // empty Value.
        Value argument = e.floatArgument ? Value(*e.floatArgument) : e.intArgument ? Value(*e.intArgument) : Value();
        object().SendMessage(e.function, argument);
    }
}

}  // namespace eng
