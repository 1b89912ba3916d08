/*
 * Plays or rewinds an animation's default clip, or a named one, ignoring a null animation.
 */
#include "missions/actions/DefaultClip.h"

namespace game::default_clip {

namespace {

eng::AnimationState* DefaultState(eng::Animation& animation) {
    return animation.clip ? animation.GetState(animation.clip->name) : nullptr;
}

}  // namespace

void Play(eng::Animation* animation) {
    if (animation) animation->Play();
}

void SnapBack(eng::Animation* animation) {
    if (!animation) return;
    eng::AnimationState* state = DefaultState(*animation);
    if (!state) return;
    // Enabled just long enough to sample the pose at time 0, then disabled so the clip does not
    // run on.
    state->enabled = true;
    state->SetTime(0);
    animation->Sample();
    state->enabled = false;
}

void PlayFromStart(eng::Animation* animation, const std::string& clipName) {
    if (!animation) return;
    eng::AnimationState* state = clipName.empty() ? DefaultState(*animation) : animation->GetState(clipName);
    // Rewinding applies only to a known state; Play is called either way.
    if (state) {
        state->SetTime(0);
        animation->Sample();
    }
    if (clipName.empty())
        animation->Play();
    else
        animation->Play(clipName);
}

}  // namespace game::default_clip
