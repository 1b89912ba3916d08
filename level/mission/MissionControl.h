#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/mission/MissionEnums.h"
#include "level/mission/Objective.h"

#include <string>
#include <vector>

namespace game {

class InGameGUI;
class LevelControl;
class ProtoEnemy;
class ProtoMissionTrigger;

/// The root of a mission's objective: moves the team to the start, locks the
/// mission's doors, plays its music, walks the objective points with their
/// notes and markers as the mission triggers ask, watches spawned enemies
/// until they are gone, plays cutscene films, and at the end shows the
/// result screen, pays and records the objective as cleared.
///
/// Start order: after LevelControl's, whose start step spawns the team it moves.
class MissionControl : public Component {
public:
    static constexpr int kStartOrder = 20;
    static constexpr float kStartDelay = 2;    // seconds before the first note and markers
    static constexpr float kEndDelay = 1;      // seconds from EndMission to the result screen
    static constexpr float kStartScatter = 1;  // metres along x and z for members on the mesh
    static constexpr const char* kDefaultMarkerName = "DefaultMarkerName";

    int exp = 0;
    int cache = 0;
    int prem = 0;
    Ref<InGameGUI> gameGui;
    std::vector<Ref<ProtoEnemy>> enemiesToWatch;
    /// The objective has been recorded as cleared.
    bool missionSetToEnd = false;
    Ref<Object> startPosition;
    int startSectorId = 0;
    bool allowContinueAfterCompletion = true;
    /// The SMS table of the notes; empty for the default one.
    std::string messageSetName;
    std::vector<Objective> objectivePoints;
    /// Parent of the mission's door lockers; required, may be childless.
    Ref<Object> doorLocks;
    AudioClipPtr missionMusic;
    int currentPoint = 0;
    Action currentAction;
    afterWatch afterWatchAction = afterWatch::endMission;
    Ref<ProtoMissionTrigger> afterWatchTrigger;
    /// The result screen has been shown and the rewards paid: once per mission.
    bool missionEnded = false;

    void OnCreate() override;
    void OnStart() override;
    virtual void ChangeStartPosition();
    virtual void ForceTurnDoorLocks();
    virtual void StartMission();
    void OnFrame() override;
    virtual void Wait();
    virtual void WatchEnemies();
    virtual void SaveMissionEnd();
    virtual void EndMission();
    virtual void RealEndMission();
    /// 0 advances to the next point; any other value jumps to that index.
    virtual void NextObjectivePoint(int objId);
    virtual void PlaceCurrentMarkers();
    virtual void StartCutscene(const std::string& cutsceneName, afterCutscene action);
    virtual void AddEnemiesToWatch(const std::vector<Ref<ProtoEnemy>>& list);
    /// One marker of the current point is done; the last one moves on.
    virtual void RemoveMarkerByName(const std::string& mName, Object* toActivate);

private:
    LevelControl* Level() const;
    const Objective* CurrentPoint() const;
    /// Shows the current point's note.
    void AddNote(const Objective& point);
    void RecordCleared();

    int notedPoint = -1;  // the point whose note was shown last
};

}  // namespace game
