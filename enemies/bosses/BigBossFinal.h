#pragma once
#include "enemies/bosses/GunBoss.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The gang's chief, the last boss: a gun boss that says a line each time
/// its health part drops by one step, fires its mission trigger the first
/// time it falls (or when it dies before that), and can be told to stay
/// down after a fall.
class BigBossFinal : public GunBoss {
public:
    static constexpr float kLineSeconds = 2;
    static constexpr float kLineVolume = 2;
    static constexpr const char* kSubtitleSet = "DIALOGSET01";

    /// false: after a fall the boss stands up and then stays passive.
    bool recoverAfterFall = true;
    bool missionTriggerActivated = false;
    /// Subtitle codes, in the order they are spoken.
    std::vector<std::string> dialogLines;
    /// The voice of each line by the same index; may be shorter or hold gaps.
    std::vector<AudioClipPtr> dialogAudio;
    int currentLineId = 0;
    std::shared_ptr<Sprite> dialogIcon;
    /// Health between two lines.
    float healthDialogPart = 0;
    /// The bar value, in health points, below which the next line comes.
    float nextHealthGoal = 0;

    void LegacyAwake() override;
    void StartAni() override;
    void StandUp() override;
    void KillMain() override;
    virtual void BossSay(const std::string& code);

protected:
    void HealthPartHit(float x) override;
    void FallClipPlayed() override;

private:
    void FireMissionTriggerOnce();
};

}  // namespace game
