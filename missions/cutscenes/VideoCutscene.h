#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/mission/MissionEnums.h"
#include "missions/cutscenes/ScreenFade.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class MissionControl;
class PlayerStateMachine;

/// A film on a level object: the member who walks in or uses it plays a short
/// clip while the screen goes black, the film plays, the member may be placed
/// elsewhere, the screen comes back, objects are switched and the next scene
/// may load. On an objective a walk-in can hand the film to mission control.
/// One sequence per object: every start after the first is ignored.
class VideoCutscene : public Component {
public:
    static constexpr float kActionFade = 0.1f;    // seconds of blend into the clip
    static constexpr float kTurnSeconds = 0.3f;   // the user turns to the object
    static constexpr float kWalkInSeconds = 1;    // the walk-in's action and fade
    static constexpr float kFadeBackSeconds = 2;  // after the film
    static constexpr float kDeactivateDelay = 2;  // seconds after the end
    static constexpr int kMemberLayer = 8;
    static constexpr const char* kVideoExtension = ".mp4";

    ClipPtr actionAnimation;
    /// Base name of the film; empty plays none.
    std::string cutsceneName;
    ScreenFade fade;
    /// Scene loaded when the action ends; empty loads none.
    std::string loadLevel;
    bool playInstantly = false;
    bool isTrigger = false;
    Ref<Object> playerTransform;
    Ref<Object> newPos;
    std::vector<Ref<Object>> toActivate;
    std::vector<Ref<Object>> toDeactivate;
    Ref<MissionControl> missionControl;
    bool viaMissionControl = false;
    afterCutscene afterCutsceneAction = afterCutscene::endMission;

    /// A start has been taken; later ones are ignored.
    bool sequenceStarted = false;
    /// The end's steps have run.
    bool sequenceEnded = false;
    /// The member acting the clip, and whether it took the action.
    Ref<PlayerStateMachine> actingMember;
    bool actionTaken = false;

    void OnCreate() override;
    virtual void StartAction(Object* owner);
    void OnTriggerEnter(eng::Collider* other) override;
    virtual void PlayMovie();
    virtual void PlayMovieViaMC();
    /// The acting member's clip has run.
    virtual void EndAction();
    virtual void Deact();
    void OnFrame() override;
    virtual void ScreenFadeIn(float time);
    virtual void ScreenFadeOut(float time);
    virtual void FadingScreen();
    virtual void FadeOutCompletely();
    virtual void PostCutsceneActions();
    /// The action's time is up: ends a sequence whose member refused the
    /// action or died in it, since no EndAction will come then.
    virtual void ActionTimeUp();

private:
    /// The member's state machine acts the clip; false when it refused.
    bool BeginAction(Object* member, float duration);
    void FinishSequence(bool endMemberAction);
    /// Places the member at newPos and brings the screen back.
    void PlaceAndFadeBack();
};

}  // namespace game
