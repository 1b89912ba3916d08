#pragma once
#include "engine/graphics/PreloadedMeshes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/TextAssetField.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/pickups/AmmoPickAction.h"

#include <memory>
#include <vector>

namespace game {

class AssaultWaveGenerator;

/// The arena's endless waves: hands the wave generator the spawn list of the
/// next wave and starts it; as the generator's next link it hears each wave
/// end, shows and pays the reward, refills the team's ammunition, makes the
/// spawners stronger each time the wave files run out, offers the character
/// unlock once, and starts the next wave after a pause.
class VantarsWaveController : public ProtoMissionTrigger {
public:
    static constexpr float kFirstWaveDelay = 3;  // seconds from the scene start
    static constexpr float kWavePause = 3;       // seconds from a wave's end to the next
    static constexpr float kUnlockPause = 6;     // seconds from the unlock to the next wave
    static constexpr int kRewardStep = 100;      // premium currency added to the reward per wave
    static constexpr int kUnlockedCharacter = 3;
    static constexpr int kNextWaveBanner = 0, kLevelUpBanner = 1;

    Ref<AssaultWaveGenerator> ambushGen;
    /// One spawn list per wave, in order.
    std::vector<std::shared_ptr<TextAsset>> waveFiles;
    /// How many times the wave files have run out.
    int tier = 0;
    /// Index of the next wave file.
    int wave = 0;
    /// Waves finished in this scene.
    int overallWave = 0;
    /// Premium currency paid for the wave that ends next.
    int reward = 50;
    /// Spawner multiplier step per tier.
    float defaultSpawnerMult = 3;
    /// The wave file that follows the last one.
    int returnToWave = 8;
    /// The arena's ammo station, usable again after every wave.
    Ref<AmmoPickAction> ammoBox;
    Ref<ProtoMissionTrigger> unlockCharAction;
    /// Finished waves at which the unlock is offered.
    int waveToUnlock = 20;

    void OnStart() override;
    /// A wave is over: called by the wave generator's chain.
    void MakeAction() override;
    virtual void StartWave();
    virtual void PrepareNextWave();
    virtual void SetSpawnerMultiplyer(float mult);
    /// Every member's reserves back to the team's ammunition upgrade, magazines refilled.
    virtual void RestoreAmmo();
    virtual void UnlockNick();

private:
    /// Every enemy kind the wave files list, read with its meshes when the
    /// arena opens: a kind's first wave then neither stalls nor adds memory.
    std::vector<Prefab> listedKinds_;
    PreloadedMeshes listedMeshes_;
    void PreloadListedKinds();
};

}  // namespace game
