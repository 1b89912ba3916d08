#pragma once
#include "engine/scene/Action.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <memory>
#include <string>

namespace eng {
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

/// The loading canvas "LoadScreenCanvas" of every scene that loads another: it
/// fades out over 2 s as the scene starts and, before a scene change, fades in
/// over 1 s with the next scene's picture. The pause is refused during both
/// fades. Its state is class-wide so any component can start the fade-in.
class SplashScreen : public Component {
public:
    static constexpr int kFadeOutSeconds = 2;
    static constexpr int kFadeInSeconds = 1;
    static constexpr const char* kSplashFolder = "Textures/Splashes/";

    /// Whole seconds of the running fade; a caller reads it right after a Show
    /// operation and loads the next scene that much later.
    static inline ClassWide<int> fadeTime{kFadeOutSeconds};
    static inline ClassWide<Timer> fadeTimer{};
    static inline ClassWide<Ref<Object>> black{};
    static inline ClassWide<Ref<Image>> blackImg{};
    static inline ClassWide<Ref<Image>> picture{};
    static inline ClassWide<Ref<Text>> text{};
    static inline ClassWide<Action> currentAction{};
    static inline ClassWide<float> currentA{1};
    static inline ClassWide<std::string> currentSceneName{};

    /// -1 shows the current scene's picture; any other value keeps the one in scene data.
    int loadSpecial = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void TurnSplashOn();
    virtual void FadeOut();
    virtual void ShowRestartSplash();
    /// As ShowRestartSplash; the argument is not read.
    virtual void ShowNextLevelSplash(int next);

    static void Wait();
    static void FadeIn();
    /// "Textures/Splashes/<levelName>", or none.
    static std::shared_ptr<Sprite> LoadLevelSprite(const std::string& levelName);
    /// Closes the pause menu, forbids the pause and fades in with the picture of `next`.
    static void ShowNextLevelSplash(const std::string& next);
    /// The same for scenes without the in-game interface: pause and menu untouched.
    static void ShowNextLevelSplashMenu(const std::string& next);

private:
    static void BeginFadeIn();
    static void ApplyAlpha(float alpha);
};

}  // namespace game
