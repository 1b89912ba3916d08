#include "enemies/bosses/BigBossFinal.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

COMPONENT(BigBossFinal, GunBoss) {
    FIELD(recoverAfterFall);
    FIELD(missionTriggerActivated);
    FIELD(dialogLines);
    FIELD(dialogAudio);
    FIELD(currentLineId);
    FIELD(dialogIcon);
    FIELD(healthDialogPart);
    FIELD(nextHealthGoal);
}

void BigBossFinal::LegacyAwake() {
    GunBoss::LegacyAwake();
    if (dialogLines.empty()) return;
    healthDialogPart = healthToFall / static_cast<float>(dialogLines.size());
    nextHealthGoal = healthToFall - healthDialogPart + 1;
}

void BigBossFinal::StartAni() {
    ShowBar(1);
    GunBoss::StartAni();
}

// At most one line a hit, however far the hit drops the health.
void BigBossFinal::HealthPartHit(float x) {
    if (x >= nextHealthGoal || currentLineId >= static_cast<int>(dialogLines.size())) return;
    auto line = static_cast<size_t>(currentLineId);
    BossSay(dialogLines[line]);
    if (line < dialogAudio.size() && dialogAudio[line] && sound) sound->PlayOneShot(dialogAudio[line], kLineVolume);
    nextHealthGoal -= healthDialogPart;
    ++currentLineId;
}

void BigBossFinal::BossSay(const std::string& code) {
    if (InGameGUI* gui = Gui()) gui->ShowSubtitles(bossNameCode, code, kLineSeconds, kSubtitleSet, dialogIcon);
}

void BigBossFinal::FireMissionTriggerOnce() {
    if (missionTriggerActivated || !missionTrigger) return;
    missionTrigger->MakeAction();
    missionTriggerActivated = true;
}

void BigBossFinal::FallClipPlayed() { FireMissionTriggerOnce(); }

// Told not to recover, the boss rests here for good once it has stood up.
void BigBossFinal::StandUp() {
    if (recoverAfterFall) GunBoss::StandUp();
}

// A chief killed before its first fall has played still moves the mission on.
void BigBossFinal::KillMain() {
    if (Dead()) return;
    GunBoss::KillMain();
    FireMissionTriggerOnce();
}

}  // namespace game
