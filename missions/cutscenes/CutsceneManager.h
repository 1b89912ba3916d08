#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "missions/cutscenes/ScreenFade.h"

#include <vector>

namespace eng {
class Animation;
class AudioSource;
class Camera;
}  // namespace eng

namespace game {

class PlayerStateMachine;

/// An animated cutscene: the default clip of the object's animation moves
/// its cameras and actors, and its events fade the screen, switch between
/// the two cameras and end it. Meanwhile the player's camera gives way, the
/// pause menu is refused and the music fades out; as configured the player
/// is hidden and loses control and HUD. The end restores all of it and tells
/// the object that started the cutscene.
class CutsceneManager : public Component {
public:
    static constexpr float kMusicFade = 2;  // seconds, out at the start and back at the end

    bool playOnStart = false;
    bool hidePlayer = false;
    bool disableControls = false;
    bool allowSkip = true;
    bool destroyAtTheEnd = true;
    /// Camera 0 is the main one; SwitchCamera alternates with camera 1.
    std::vector<Ref<eng::Camera>> cutsceneCameras;
    Ref<eng::Camera> playerCamera;
    Ref<PlayerStateMachine> playerStateMachine;
    Ref<eng::Animation> thisAnimation;
    ScreenFade fade;
    int lastCameraIndex = 0;
    /// Told "CutsceneEnded" at the end.
    Ref<Object> cutsceneStarter;
    Ref<eng::AudioSource> audioSrc;
    bool disablePause = true;
    /// The end gives the player and HUD back but leaves cameras, overlay,
    /// music and the cutscene object as they are.
    bool fakeCutsceneEnd = false;
    bool stopMusicDuringPlay = true;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void PlayCutscene();
    virtual void HidePlayerGui();
    virtual void HidePlayer();
    virtual void DisableControls();
    virtual void ScreenFadeIn(float time);
    virtual void ScreenFadeOut(float time);
    virtual void TurnCamera(bool onOff);
    virtual void SwitchCamera();
    virtual void FadingScreen();
    virtual void FindPlayerAndCamera();
    virtual void StopCutscene();
    virtual void WarnCutsceneStarter();

private:
    eng::Camera* CutsceneCamera(int index) const;
    void SetPlayerControl(bool on);
};

}  // namespace game
