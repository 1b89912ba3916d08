#pragma once
// The animation player: named states over clips, played, faded and mixed by
// layer. Every frame, after the per-frame steps and before the late ones, it
// advances its enabled states on scaled time (also off screen), poses the
// objects below it and fires the clips' events as messages to its own object.
//
//     Animation: {clip: Clips/DoorOpen, playAutomatically: false}
//     Animation: {clips: [Models/Characters/MemberClips#RickDefaultStay, ...]}
//
// Rules the game relies on:
//   * Play stops, and CrossFade fades out, the other states of that layer only.
//     Blend enables one state and moves only its weight (negative targets count
//     as 0; a missing name does nothing). None of them rewinds a running state;
//     a stopped or finished one is already rewound. With a fade time of 0 they
//     act at once; repeated every frame they still arrive in time.
//   * A state that was at rest (or whose time was set) shows its time in the
//     next evaluation without advancing, and fires events lying exactly on it.
//   * A play-once state poses its last frame, then stops, rewinds and gives up
//     its weight. Values that nothing drives keep their last value, so the
//     pose of a finished clip stays; driven ones are written every frame, so
//     late edits show once and never build up.
//   * An event calls its function by name on the player's object, passing its
//     float, else its int, else nothing.
//   * Events fire once per crossing, at either end of a loop too, and as often
//     as a long frame passes them; also under a higher layer, never from a
//     state at weight 0. A handler may disable the player: the rest of that
//     frame's events then wait no longer and are dropped.
//   * A disabled player, or one on an inactive object, neither poses, advances
//     nor fires events; calls made meanwhile take effect when it runs again.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PoseMixer;

class Animation : public Component {
public:
    /// The fade of CrossFade and Blend when none is given, in seconds.
    static constexpr float kDefaultFade = 0.3f;

    /// The default clip: played by Play() and, when playAutomatically, at
    /// every activation.
    ClipPtr clip;
    /// Each becomes a state named by its clip.
    std::vector<ClipPtr> clips;
    bool playAutomatically = true;
    /// The wrap of states whose clip leaves it open.
    WrapMode wrapMode = WrapMode::Default;

    Animation();
    /// A copy takes the fields; its states are made anew from them.
    Animation(const Animation& other);
    ~Animation() override;

    // --- States
    /// Adds a state over a clip, replacing any state of that name (and no other).
    AnimationState* AddClip(const ClipPtr& clip, std::string_view name);
    void RemoveClip(std::string_view name);
    /// The state of that name, or nullptr.
    AnimationState* GetState(std::string_view name);
    /// The state of that name. A missing name logs an error (once) and gives a
    /// stand-in that drives nothing.
    AnimationState& operator[](std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states();
    int GetClipCount() { return static_cast<int>(states().size()); }

    // --- Playing
    /// Plays the default clip; false when there is none.
    bool Play();
    /// Full weight at once; stops the other states of its layer. False for a missing name.
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeSeconds = kDefaultFade);
    void Blend(std::string_view name, float targetWeight = 1, float fadeSeconds = kDefaultFade);
    /// Stops and rewinds every state; the pose stays as it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Poses from the enabled states at their present times, at once, without
    /// advancing them or firing events.
    void Sample();
    /// Enabled, whatever the weight.
    bool IsPlaying(std::string_view name);
    bool isPlaying();

    /// One frame of this player (the animation phase calls it).
    void Evaluate(float deltaSeconds);
    /// The tracks must find their objects again (states or mixing changed).
    /// Bones are found by path and kept; they are looked up again by
    /// themselves when one dies or moves to another parent, but not on a rename.
    void MarkBindingsDirty();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void EnsureStates();
    AnimationState* StateOrWarn(std::string_view name);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::unique_ptr<PoseMixer> mixer_;
    std::unique_ptr<AnimationState> standIn_;
    std::set<std::string, std::less<>> reportedNames_;
    bool statesMade_ = false;
};

}  // namespace eng
