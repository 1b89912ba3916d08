#pragma once
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <memory>
#include <vector>

namespace eng {
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

/// A loading canvas that keeps its state to itself and takes its pictures from
/// a list by build index. It fades out over 2 s as the scene starts, holding
/// back the pause meanwhile; its Show operations serve buttons and animations
/// in scene data, and its fade-in leaves the pause alone.
class SplashScreenMenu : public Component {
public:
    static constexpr int kFadeOutSeconds = 2;
    static constexpr int kFadeInSeconds = 1;

    /// Whole seconds of the running fade.
    int fadeTime = kFadeOutSeconds;
    Timer fadeTimer;
    Ref<Object> black;
    Ref<Image> blackImg;
    Ref<Image> picture;
    Ref<Text> text;
    Action currentAction;
    float currentA = 1;
    /// One picture per scene of the build list, by build index.
    std::vector<std::shared_ptr<Sprite>> levelSplashes;

    SplashScreenMenu();

    virtual void Wait();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void TurnSplashOn();
    virtual void FadeOut();
    virtual void ShowRestartSplash();
    /// Fades in with the picture of build index `next`; the pause is left as it is.
    virtual void ShowNextLevelSplash(int next);
    virtual void FadeIn();

private:
    std::shared_ptr<Sprite> SplashOf(int buildIndex) const;
    void ShowBlack(bool show);
    void ApplyAlpha(float alpha);
    void BeginFadeIn();
};

}  // namespace game
