#pragma once
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace game {

/// The end of the first mission: writes a lasting flag, plays the closing
/// film and loads the next scene at once, with no loading splash.
class FirstMissionEnd : public ProtoMissionTrigger {
public:
    std::string levelToLoad;
    /// Settings key written as 1 ("LoadToShelter": the main menu then offers the hub).
    std::string keyToSave;
    std::string cutsceneName;
    /// The GUI's black screen goes up before the film.
    bool blackScreen = false;

    void MakeAction() override;
    virtual void LL();
};

}  // namespace game
