#pragma once
// The mixing half of an animation player. It binds every track of every state
// to a channel (one value of one object below the player: a local position,
// rotation, scale, activity or registered property), and each frame blends
// the posing states into the channels they reach and writes them:
//   * layers from the highest down; per channel a layer takes its states'
//     summed weight (normalised when above 1) of what is left, and passes the
//     rest down;
//   * the blend is normalised by the weight it got, so a lone state at half
//     weight still shows its pose;
//   * additive states add their change from their first key, scaled by their
//     weight and by what the layers above them left;
//   * a channel that no posing state reaches is not written at all.
#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace eng {

class PoseMixer {
public:
    void MarkDirty() { dirty_ = true; }
    /// Binds again when the states or their mixing bones changed, a bound
    /// object died or moved to another parent, or, now and then, while some
    /// track's object is still missing.
    void Refresh(Object& root, const std::vector<std::unique_ptr<AnimationState>>& states);
    /// Poses from the given states (reordered here by layer).
    void Apply(std::vector<AnimationState*>& posing);

private:
    struct Channel {
        Ref<Object> object;
        const Object* parent = nullptr;  // at binding; another one means the tree changed
        TrackTarget kind = TrackTarget::Position;
        const AnimatedProperty* property = nullptr;
        Ref<Component> component;
        Vec4 rest{0};  // the value when first bound: the base under additive states alone
        // This frame's blend.
        Vec4 sum{0};
        float weight = 0;
        float remaining = 1;
        float layerWeight = 0;
        bool additive = false;
    };
    struct AdditiveDelta {
        int channel;
        Vec4 delta;  // a rotation for rotation channels
        float factor;
    };

    void Bind(Object& root, const std::vector<std::unique_ptr<AnimationState>>& states);
    bool StillBound() const;
    int ChannelFor(Object& target, const ClipTrack& track);
    void BlendLayer(AnimationState** first, AnimationState** last);
    Vec4 Sample(AnimationState& state, size_t track);
    void Write(Channel& channel, const Vec4& value);
    static Vec4 Read(const Channel& channel);

    std::vector<Channel> channels_;
    std::vector<AdditiveDelta> additives_;
    bool dirty_ = true;
    bool missing_ = false;
    int framesSinceBind_ = 0;
};

}  // namespace eng
