#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// Screenshot size factors: 1, 2, 3 or 4 times the screen.
KV_ENUM(resol, original, double_, triple, quadruple);

/// A developer's screenshot key: saves "screenshot_<date>.png" in the folder
/// "Screenshots/" beside the data folder, optionally without the HUD or the
/// player, who come back in the next frame.
class Screener : public Component {
public:
    std::string hotkey{"b"};
    resol resolution = resol::original;
    bool hideGui = false;
    bool hidePlayer = false;
    std::string path;
    Ref<Object> player;
    bool screenIsDone = false;

    void OnStart() override;
    void OnFrame() override;

    /// "screenshot_yyyy_MM_dd_hh_mm_ss.png" for the local time now.
    static std::string ShotName();
    /// The data path less its last six characters, then "Screenshots/".
    static std::string ShotFolder(const std::string& dataPath);

private:
    void Restore();
    void TakeShot();
    std::string pendingFile_;
};

}  // namespace game
