// The log bar, the action prompt and the subtitle panel.
#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "engine/animation/Animation.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr const char* kLogPopUp = "LogBarPopUp";
constexpr const char* kLogClose = "LogBarClose";
constexpr const char* kSubtitleAppear = "SubtitleAppear";
constexpr const char* kSubtitleDisappear = "SubtitleDisappear";
constexpr const char* kDefaultSubtitleSet = "NPC";
// Base time for a character's line, added to the reading time that ShowSubtitlesPanel works out
// from its length.
constexpr float kCharacterLineSeconds = 1;

// A missing animation or clip counts as 0 seconds, which leaves ShowingLog waiting for the message
// time alone.
float ClipLength(Animation* animation, const char* clip) {
    AnimationState* state = animation ? animation->GetState(clip) : nullptr;
    return state ? state->length() : 0;
}
}  // namespace

// While the bar is showing, an important message replaces the current one and raises
// importantMessage. With that flag up, ordinary messages are dropped before they touch the text or
// the timer.
void InGameGUI::LogMessage(const std::string& message, float time, bool importance) {
    if (logAction == ACTION(ShowingLog)) {
        if (importance) {
            importantMessage = true;
        } else if (importantMessage) {
            return;
        }
    }
    logTextTime = time;
    if (logMessageGui) logMessageGui->SetText(message);
    ShowLog();
}

// Restarting the timer gives a message that arrives while another is showing its own full time.
// logAction holds the bar's state as the action to run, either ShowingLog or WaitingMessage.
void InGameGUI::ShowLog() {
    logTimer.Reset();
    logAction = ACTION(ShowingLog);
    if (logBarAnimation) logBarAnimation->CrossFade(kLogPopUp, 0);
}

void InGameGUI::ShowingLog() {
    // The pop-up clip's length is added to the message time, so opening the bar does not eat into
    // reading time: a 0.5 second clip and a 6 second message close the bar after 6.5 seconds.
    if (logTimer.Seconds() <= ClipLength(logBarAnimation.Get(), kLogPopUp) + logTextTime) return;
    if (logBarAnimation) logBarAnimation->CrossFade(kLogClose, 0);
    logAction = ACTION(WaitingMessage);
    // Lowering the flag lets ordinary messages through again.
    importantMessage = false;
}

// The idle state. It has no work to do, but having logAction point here tells LogMessage that the
// bar is free.
void InGameGUI::WaitingMessage() {}

void InGameGUI::SetMessageText(const std::string& text) {
    if (!messageBar) return;
    messageBar->object().SetActive(true);
    if (messageTextGui) messageTextGui->SetText(text);
}

void InGameGUI::DisableMessage() {
    if (!messageBar) return;
    messageBar->object().SetActive(false);
    if (messageTextGui) messageTextGui->SetText("");
}

void InGameGUI::FillMessageBar(float val) {
    if (!vantarGamepad) return;
    if (Image* fill = vantarGamepad->screenElements.messageBarFill.Get()) fill->fillAmount = val;
}

// The shorter overloads fill in the default subtitle set and pass on to the one that takes a set.
void InGameGUI::ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration) {
    ShowSubtitles(nameID, subCode, duration, kDefaultSubtitleSet, nullptr);
}

void InGameGUI::ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration,
                              std::shared_ptr<Sprite> icon) {
    ShowSubtitles(nameID, subCode, duration, kDefaultSubtitleSet, std::move(icon));
}

void InGameGUI::ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration,
                              const std::string& subtitleSet, std::shared_ptr<Sprite> icon) {
    // A duration of 0 asks for the longest display: infinity survives the sum in
    // ShowSubtitlesPanel, and the clamp there cuts it to kSubtitleMaxSeconds.
    if (duration == 0) duration = std::numeric_limits<float>::infinity();
    ShowSubtitlesPanel(GetTranslate::ByCode(nameID), GetTranslate::Subtitle(subtitleSet, subCode), duration,
                       std::move(icon));
}

// Only the speaker's name is translated here; subCode is shown as the finished text.
void InGameGUI::ShowSubtitlesNT(const std::string& nameID, const std::string& subCode, float duration,
                                std::shared_ptr<Sprite> icon) {
    if (duration == 0) duration = std::numeric_limits<float>::infinity();
    ShowSubtitlesPanel(GetTranslate::ByCode(nameID), subCode, duration, std::move(icon));
}

// Finds the team slot whose CharacterAI has this botId and takes the name code at the same index
// of charNames, so both lists must keep the same order. The code serves as speaker name and as
// subtitle set. Without a match it stays empty for both.
void InGameGUI::ShowCharacterSubtitles(int charId, const std::string& subCode) {
    std::string nameCode;
    if (levelControl) {
        const auto& team = levelControl->characterTeam;
        for (size_t slot = 0; slot < team.size(); ++slot) {
            auto* ai = team[slot] ? team[slot]->GetComponent<CharacterAI>() : nullptr;
            if (ai && ai->botId == charId && slot < charNames.size()) {
                nameCode = charNames[slot];
                break;
            }
        }
    }
    ShowSubtitlesPanel(GetTranslate::ByCode(nameCode), GetTranslate::Subtitle(nameCode, subCode), kCharacterLineSeconds,
                       nullptr);
}

void InGameGUI::ShowSubtitlesPanel(const std::string& speakerName, const std::string& content, float duration,
                                   std::shared_ptr<Sprite> icon) {
    // Only the previous subtitle's hide goes: a bullet-time end or a delayed
    // restart stays scheduled.
    CancelCalls(ACTION(HideSubtitles));
    if (subPanel) subPanel->SetActive(true);
    if (subIcon) {
        // Has to come before the move below, which empties icon and would make this test see null.
        subIcon->SetEnabled(icon != nullptr);
        subIcon->sprite = std::move(icon);
    }
    if (subAni) subAni->Play(kSubtitleAppear);
    if (subName) subName->SetText(speakerName);
    if (subText) subText->SetText(content);
    // Counts characters and not bytes, so text in scripts that need several bytes per letter is
    // not held longer. At 0.05 seconds per character, 40 characters and a duration of 1 give 3
    // seconds before the clamp.
    const float characters = static_cast<float>(text::Utf8Length(content));
    const float shown =
        std::clamp(kSubtitleSecondsPerChar * characters + duration, kSubtitleMinSeconds, kSubtitleMaxSeconds);
    CallAfter(shown, ACTION(HideSubtitles));
}

void InGameGUI::HideSubtitles() {
    if (subAni) subAni->Play(kSubtitleDisappear);
}

}  // namespace game
