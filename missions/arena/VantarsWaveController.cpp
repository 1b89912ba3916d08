/*
 * Runs an endless cycle of waves without any per-frame work. OnStart schedules the first
 * StartWave, which hands the generator a spawn list and starts it; the wave's end comes back as
 * MakeAction, which pays, prepares the next wave and schedules the next StartWave, directly or by
 * way of UnlockNick. Only a wave end keeps the cycle going, so a StartWave that returns early
 * leaves nothing scheduled. The wave index, tier and reward are shared by these steps and advance
 * only in PrepareNextWave.
 */
#include "missions/arena/VantarsWaveController.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/runtime/EnemySpawner.h"
#include "level/text/GetTranslate.h"
#include "missions/pickups/AmmoPickAction.h"
#include "missions/spawning/AssaultWaveGenerator.h"
#include "missions/spawning/SpawnList.h"

#include <set>

namespace game {

COMPONENT(VantarsWaveController, ProtoMissionTrigger) {
    FIELD(ambushGen);
    FIELD(waveFiles);
    FIELD(tier);
    FIELD(wave);
    FIELD(overallWave);
    FIELD(reward);
    FIELD(defaultSpawnerMult);
    FIELD(returnToWave);
    FIELD(ammoBox);
    FIELD(unlockCharAction);
    FIELD(waveToUnlock);
    MESSAGE(StartWave);
    MESSAGE(UnlockNick);
}

void VantarsWaveController::OnStart() {
    // Overrides whatever the registered field held; tier, overallWave and reward keep their set
    // values.
    wave = 0;
    PreloadListedKinds();
    CallAfter(kFirstWaveDelay, ACTION(StartWave));
}

void VantarsWaveController::PreloadListedKinds() {
    // A set, so a kind listed in several waves is loaded once.
    std::set<std::string> kinds;
    for (const auto& file : waveFiles)
        if (file)
            for (const std::string& line : spawn_list::Lines(file->text))
                if (!line.empty()) kinds.insert(line);
    // A kind without a template is reported when its wave places it.
    for (const std::string& kind : kinds)
        if (Prefab prefab = spawn_list::ListedTemplate(kind)) {
            // The meshes are added first, because the next line moves the prefab away.
            listedMeshes_.Add(*prefab);
            listedKinds_.push_back(std::move(prefab));
        }
}

void VantarsWaveController::StartWave() {
    // overallWave counts finished waves from 0, hence the + 1 for the number shown.
    InGameGUI::MakeWaveMessage(GetTranslate::ByCode("WAVESTARTS01") + " " + std::to_string(overallWave + 1) + " " +
                                   GetTranslate::ByCode("WAVESTARTS02"),
                               kNextWaveBanner);
    AssaultWaveGenerator* generator = ambushGen.Get();
    if (!generator) {
        Log::Error("{}: the wave controller has no ambushGen", object().Path());
        return;
    }
    if (wave < 0 || wave >= static_cast<int>(waveFiles.size())) {
        Log::Error("{}: no wave file {} (returnToWave must be an index of waveFiles)", object().Path(), wave);
        return;
    }
    generator->spawnListFile = waveFiles[wave];
    generator->StartAction();
}

void VantarsWaveController::MakeAction() {
    // Shown before PrepareNextWave, which raises reward: by default the first banner says 50 and
    // the second 150, the sums really paid.
    InGameGUI::MakeWaveMessage(GetTranslate::ByCode("WAVEEND") + "\n" + GetTranslate::ByCode("REWARDIS") + " " +
                                   std::to_string(reward) + " " + GetTranslate::ByCode("CREDITS"),
                               kLevelUpBanner);
    PrepareNextWave();
    // overallWave has already been raised here, so 20 means the end of the twentieth wave. It only
    // grows, so the equality holds for one wave end at most.
    if (overallWave == waveToUnlock && !CharInfo::IsCharacterOpened(kUnlockedCharacter))
        CallAfter(kWavePause, ACTION(UnlockNick));
    else
        CallAfter(kWavePause, ACTION(StartWave));
}

void VantarsWaveController::PrepareNextWave() {
    ++wave;
    ++overallWave;
    if (ammoBox) ammoBox->Restore();
    RestoreAmmo();
    // With ten files and returnToWave 8, the index reaches 10 after the last file and falls back
    // to 8, so files 8 and 9 repeat from then on. Each return raises tier: with a step of 3 the
    // multiplier is 3, then 6, then 9.
    if (wave >= static_cast<int>(waveFiles.size())) {
        wave = returnToWave;
        ++tier;
        SetSpawnerMultiplyer(defaultSpawnerMult * static_cast<float>(tier));
    }
    Purchase::AddValues(Vec3(0, static_cast<float>(reward), 0));
    reward += kRewardStep;
}

void VantarsWaveController::SetSpawnerMultiplyer(float mult) {
    if (!ambushGen) return;
    for (const auto& spawner : ambushGen->spawners) {
        if (!spawner) continue;
        // Assigned rather than multiplied in, so tiers do not compound.
        spawner->powerMultiplier = mult;
        spawner->healthMultiplier = mult;
    }
}

// The wave end refills the team exactly as the ammo station does.
void VantarsWaveController::RestoreAmmo() { AmmoPickAction::RefillTeam(); }

void VantarsWaveController::UnlockNick() {
    if (unlockCharAction)
        unlockCharAction->MakeAction();
    else
        Log::Warning("{}: the arena has no unlockCharAction", object().Path());
    CallAfter(kUnlockPause, ACTION(StartWave));
}

}  // namespace game
