/*
 * Begin stores the ends and length of a ramp, and Step, which the owner calls once a frame, sets
 * the overlay's alpha from the elapsed time.
 */
#include "missions/cutscenes/ScreenFade.h"

#include "engine/scene/World.h"
#include "engine/ui/LegacyScreen.h"

namespace game {

void ScreenFade::FindOverlay() {
    Object* overlay = eng::World::Get().Find(kOverlayPath);
    blackScreen = overlay ? overlay->GetComponent<eng::ScreenTexture>() : nullptr;
    fadeTimer.Reset();
}

void ScreenFade::Begin(float time, float start, float end) {
    // With a length of 0 the first Step would end the fade before setting any opacity.
    fadeTime = time == 0 ? kZeroTimeFade : time;
    fadeTimer.Reset();
    from = start;
    to = end;
    updateFading = true;
}

void ScreenFade::FadeIn(float time) { Begin(time, Opacity(), 1); }

void ScreenFade::FadeOut(float time) { Begin(time, 1, 0); }

void ScreenFade::Step() {
    if (!updateFading) return;
    float elapsed = fadeTimer.Seconds();
    if (elapsed >= fadeTime) {
        updateFading = false;
        return;
    }
    // FadeIn(2) from opacity 0.5 gives 0.5 + 0.5 * 1 / 2 = 0.75 after one second.
    SetOpacity(from + (to - from) * elapsed / fadeTime);
}

void ScreenFade::SetOpacity(float alpha) {
    if (blackScreen) blackScreen->color.a = alpha;
}

float ScreenFade::Opacity() const { return blackScreen ? blackScreen->color.a : 0; }

}  // namespace game
