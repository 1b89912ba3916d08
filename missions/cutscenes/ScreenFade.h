#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"

namespace eng {
class ScreenTexture;
}

namespace game {

/// The fade of the full-screen black overlay that cutscenes drive: a linear
/// ramp of its opacity over a time, which stops where it stands when the
/// time is up (the last frame's opacity stays; nothing snaps to the target).
struct ScreenFade {
    /// A fade asked for 0 s lasts this long.
    static constexpr float kZeroTimeFade = 1;
    static constexpr const char* kOverlayPath = "/_global/BlackScreen";

    Ref<eng::ScreenTexture> blackScreen;
    Timer fadeTimer;
    bool updateFading = false;
    float from = 0;
    float to = 0;
    float fadeTime = 2;  // seconds

    /// Takes the overlay under "_global"; a scene without one fades nothing.
    void FindOverlay();
    /// Towards opaque from the overlay's present opacity.
    void FadeIn(float time);
    /// From opaque towards transparent.
    void FadeOut(float time);
    /// One frame of a running fade.
    void Step();
    void SetOpacity(float alpha);
    float Opacity() const;

private:
    void Begin(float time, float start, float end);
};

}  // namespace game
