#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Action.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

KV_ENUM(speakerId, speaker1, speaker2, speaker3, speaker4, speaker5);

/// Who speaks a line: the translation code of the name and a picture.
struct DialogSpeaker {
    std::string speakerNameId;
    std::shared_ptr<Sprite> speakerIcon;
};

/// One line of a dialog.
struct DialogLine {
    speakerId speaker = speakerId::speaker1;
    AudioClipPtr voiceover;
    /// The line's code in the dialog's subtitle set.
    std::string subtitleCode;
    /// Seconds; 0 lets the line wait its reading time.
    float duration = 0;
};

/// A scripted conversation: shows its lines one after the other as
/// subtitles with the speaker's name and picture, voiced when a clip is
/// given, ducks the music meanwhile, can fly the camera to a place for its
/// length, and calls its chain once at its end.
class MakeDialog : public ProtoMissionTrigger {
public:
    static constexpr const char* kDefaultSubtitleSet = "NPC";
    static constexpr const char* kSubtitleDelayKey = "SubDelay";
    static constexpr float kMusicDuck = 0.5f;  // music volume factor while it runs
    static constexpr float kVoiceVolume = 0.7f;
    static constexpr float kReadingSecondsPerChar = 0.4f;  // of the code, not its text

    std::vector<DialogSpeaker> speakers;
    std::vector<DialogLine> dialogLines;
    std::string subtitleSet;
    float subtitleShowTime = 2;  // seconds
    bool triggerMode = false;
    Ref<Object> destinationObj;
    float moveTime = 5;  // seconds of each camera flight
    float holdTime = 3;  // seconds at the target
    bool holdTimeFromDialogDuration = false;
    bool canSkip = true;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    int lineId = 0;
    float waitTime = 1;  // seconds the current line waits
    Timer lineTimer;
    Timer skipTimer;
    bool needToSkip = false;
    float overallSkipTime = 0;
    float delay = 0;  // the subtitle delay option, seconds
    bool actionWasDone = false;
    Action currentAction;
    Ref<AudioSource> audioSrc;
    Ref<Collider> coll;

    MakeDialog();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* other) override;
    void MakeAction() override;
    void Skip() override;

    virtual void StartDialog();
    virtual void ShowDialogLine();
    virtual void WaitForNextLine();
    virtual float CalculateDialogTime();
    virtual void Wait() {}

    /// Between the first line's start and the end.
    bool running() const { return running_; }

private:
    /// A chain may start the dialog before its start step; it takes what it
    /// needs on the first call.
    void Prepare();
    float LineWait(const DialogLine& line) const;
    void EndDialog();

    bool prepared_ = false;
    bool running_ = false;
    bool ended_ = false;
};

}  // namespace game
