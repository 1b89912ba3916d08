/*
 * A key press asks the renderer for a picture of the screen, with the HUD and the player taken out
 * of it if the fields say so. One shot spans two frames: TakeShot hides things, asks for the
 * picture and sets screenIsDone, then Restore brings them back in the next OnFrame and logs
 * whether the file is there. pendingFile_ carries the file name from the one to the other.
 */
#include "hub/tools/Screener.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"

#include <fmt/format.h>

#include <filesystem>

namespace game {

COMPONENT(Screener, Component) {
    FIELD(hotkey);
    FIELD(resolution);
    FIELD(hideGui);
    FIELD(hidePlayer);
}

namespace {

/// The data folder's own name ("Assets") is this long; the shots go beside it.
constexpr size_t kDataFolderNameLength = 6;
constexpr int kHoursOnClockFace = 12;

}  // namespace

// "/game/Assets" has 12 characters, keeps the first 6 and gives "/game/Screenshots/". A path of
// six characters or fewer keeps nothing, which leaves the relative folder "Screenshots/".
std::string Screener::ShotFolder(const std::string& dataPath) {
    const size_t keep = dataPath.size() > kDataFolderNameLength ? dataPath.size() - kDataFolderNameLength : 0;
    return dataPath.substr(0, keep) + "Screenshots/";
}

std::string Screener::ShotName() {
    // Hours 0 and 12 both become 12, and 15 becomes 03.
    const Application::LocalTime now = Application::Now();
    // "hh" is the hour on the twelve-hour clock face, 01 to 12.
    const int hour = now.hour % kHoursOnClockFace == 0 ? kHoursOnClockFace : now.hour % kHoursOnClockFace;
    return fmt::format("screenshot_{:04}_{:02}_{:02}_{:02}_{:02}_{:02}.png", now.year, now.month, now.day, hour,
                       now.minute, now.second);
}

void Screener::OnStart() {
    path = ShotFolder(Application::DataPath());
    player = Find("Player");
}

void Screener::OnFrame() {
    // Restore goes first because TakeShot overwrites pendingFile_, which Restore still needs for
    // the earlier shot.
    if (screenIsDone) Restore();
    if (Input::GetKeyDown(hotkey)) TakeShot();
}

void Screener::Restore() {
    screenIsDone = false;
    if (hidePlayer && player) player->SetActive(true);
    if (hideGui) InGameGUI::HideGui(false);
    // The renderer wrote the picture at the end of the last frame, if it could.
    std::error_code ec;
    if (std::filesystem::is_regular_file(pendingFile_, ec)) {
        Log::Info("file saved at {}", pendingFile_);
    } else {
        Log::Error("Screenshot {} was not written", pendingFile_);
    }
}

void Screener::TakeShot() {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Nothing is hidden yet, so leaving here needs no Restore.
    if (ec) {
        Log::Error("Can't create the screenshot folder {}: {}", path, ec.message());
        return;
    }
    pendingFile_ = path + ShotName();
    if (hidePlayer && player) player->SetActive(false);
    if (hideGui) InGameGUI::HideGui(true);
    // The enum counts from 0, so original asks for factor 1 and quadruple for 4.
    ScreenCapture::Ask(pendingFile_, static_cast<int>(resolution) + 1);
    screenIsDone = true;
}

}  // namespace game
