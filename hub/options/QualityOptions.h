#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Slider;
class Toggle;
}  // namespace eng

namespace game {

/// The render scale ("ResolutionSet"); the main menu applies it at its next
/// scene change.
class ResolutionSet : public Component {
public:
    static constexpr float kDefault = 1;
    Ref<Slider> thisSlider;

    void OnCreate() override;
    virtual void SetNewRes(float scale);
};

/// A two-level quality switch ("Quality2"): level 1 on, 0 off. It overrides
/// the texture quality slider, so menus had better leave it out.
class QualitySet : public Component {
public:
    Ref<Toggle> thisToggle;

    void OnCreate() override;
    virtual void SetQuality(bool on);
};

/// The quality level, 0 to 2 ("Quality3"); the main menu also runs its
/// creation step so the stored level applies at once.
class TextureQualSlider : public Component {
public:
    Ref<Slider> thisSlider;

    void OnCreate() override;
    virtual void SetNewQual(float level);
    /// The quality level a device of this much memory starts at.
    static int DefaultLevel(int memoryMB);
};

/// The shader level of detail in hundreds ("ShaderQuality", 4 to 6); the main
/// menu also runs its creation step so the stored level applies at once.
class ShaderQualSlider : public Component {
public:
    static constexpr int kLodPerStep = 100;
    static constexpr int kStrongDeviceLod = 600;
    static constexpr int kDefaultLod = 400;
    Ref<Slider> thisSlider;

    void OnCreate() override;
    virtual void SetShaderQual(float hundreds);
};

/// Whether reflections may run ("SSR"); nothing else reads the key.
class SSRSet : public Component {
public:
    Ref<Toggle> thisToggle;

    void OnCreate() override;
    virtual void SetQuality(bool on);
};

/// Whether the frame-time display shows ("ShowFPS").
class ShowFpsSet : public Component {
public:
    Ref<Toggle> thisToggle;

    void OnCreate() override;
    virtual void SetLimit(bool on);
};

/// The frame-rate cap of levels ("LimFPS"): on is 40 frames a second, off 60.
class LimFPSSet : public Component {
public:
    static constexpr int kCapped = 40;
    static constexpr int kUncapped = 60;
    Ref<Toggle> thisToggle;

    void OnCreate() override;
    virtual void SetLimit(bool on);
};

}  // namespace game
