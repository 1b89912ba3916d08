// `window`: the window system's events on the real game in a real window,
// each through the window system's own queue: a resize mid-fight, focus lost
// and found, a controller pulled out and plugged back in, and the window
// closed while the opening film plays. Prints one line per check and fails
// when any does not hold.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/PlayerDamageReciever.h"
#include "engine/graphics/Camera.h"
#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SyntheticEvents.h"
#include "engine/runtime/GameLoop.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/UiScreen.h"
#include "engine/video/Video.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Watchdog.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace playtest {
namespace {

namespace Synthetic = eng::Platform::Synthetic;
using eng::KeyCode;

constexpr int kNarrowWidth = 960, kNarrowHeight = 600;
constexpr float kAspectTolerance = 0.01f;
constexpr float kWalkedMetres = 0.3f;      // a held key for a second walks at least this far
constexpr double kFilmCloseSeconds = 1.5;  // into the opening film, real time
constexpr double kFilmSeconds = 6;         // the film is longer; closing must cut it short
constexpr const char* kKeptKey = "WindowCheckKept";

/// Each check's verdict, printed as it is made.
class Verdicts {
public:
    void Check(bool held, const std::string& what) {
        std::printf("%s window: %s\n", held ? "ok" : "FAILED", what.c_str());
        std::fflush(stdout);
        if (!held) ++failed_;
    }
    int failed() const { return failed_; }

private:
    int failed_ = 0;
};

eng::Object* Player() { return eng::World::Get().Find("Player"); }

// One gunman in front of the team, shooting at once; the team can't be hurt,
// so the fight goes on through every check.
void StartFight() {
    eng::Object* player = Player();
    eng::Prefab gunman = eng::Prefab::Load("Prefabs/Enemies/Level0/RifleGuy");
    if (!player || !gunman) return;
    eng::Object* enemy = eng::World::Get().Instantiate(*gunman, player->position() + player->forward() * 8.0f);
    if (enemy) enemy->SendMessage("makeInstantAttack", eng::Value(true), true);
}

void KeepTeamAlive() {
    for (auto* member : eng::World::Get().FindObjectsOfType<game::PlayerDamageReciever>()) member->damageMultiplyer = 0;
}

void Play(Driver& driver, Watchdog& watchdog, float seconds) {
    int frames = std::max(1, static_cast<int>(std::lround(seconds / driver.frameTime())));
    for (int i = 0; i < frames; ++i) {
        watchdog.Beat(fmt::format("frame {} in {}", driver.frames() + 1, eng::World::Get().activeSceneName()));
        KeepTeamAlive();
        driver.Frames(1);
    }
}

float Walked(Driver& driver, Watchdog& watchdog, float seconds) {
    eng::Object* player = Player();
    eng::Vec3 from = player ? player->position() : eng::Vec3(0);
    Play(driver, watchdog, seconds);
    return player ? glm::length(player->position() - from) : 0.0f;
}

// The main menu sets the render size to the window's; here it is half of it,
// as a lower render scale in the options would make it.
void CheckResize(Driver& driver, Watchdog& watchdog, Verdicts& verdicts, const std::string& shots) {
    glm::ivec2 before = eng::Platform::DrawableSize();
    eng::Screen::SetResolution(before.x / 2, before.y / 2, true);
    Play(driver, watchdog, 1);
    auto* pad = eng::World::Get().FindObjectOfType<game::VantarGamepad>();
    eng::Rect stickBefore = pad ? pad->walkAreaRect : eng::Rect{};
    if (!shots.empty()) eng::ScreenCapture::Ask(shots + "/window-wide.png");
    Play(driver, watchdog, 0.1f);
    Synthetic::ResizeWindow(kNarrowWidth, kNarrowHeight);
    Play(driver, watchdog, 0.5f);
    if (!shots.empty()) eng::ScreenCapture::Ask(shots + "/window-narrow.png");
    Play(driver, watchdog, 0.1f);
    glm::ivec2 window = eng::Platform::DrawableSize();
    glm::ivec2 screen = eng::Screen::size();
    verdicts.Check(window == glm::ivec2(kNarrowWidth, kNarrowHeight) && screen == window / 2,
                   fmt::format("resized to {}x{}, the screen is {}x{}, half of it as before", window.x, window.y,
                               screen.x, screen.y));
    verdicts.Check(eng::UiScreen::Size() == eng::Vec2(window), "the interface lays out on the new size");
    eng::Camera* camera = eng::Camera::main();
    float wanted = static_cast<float>(window.x) / static_cast<float>(window.y);
    verdicts.Check(
        camera && std::abs(camera->aspect() - wanted) < kAspectTolerance,
        fmt::format("the camera's aspect is {:.3f} for a {:.3f} window", camera ? camera->aspect() : 0.0f, wanted));
    bool stickFollows = pad && pad->walkAreaRect.x + pad->walkAreaRect.width <= static_cast<float>(screen.x) + 1 &&
                        pad->walkAreaRect.width != stickBefore.width;
    verdicts.Check(stickFollows, fmt::format("the touch stick's area follows: {:.0f} wide before, {:.0f} after",
                                             stickBefore.width, pad ? pad->walkAreaRect.width : 0.0f));
}

void CheckFocus(Driver& driver, Watchdog& watchdog, Verdicts& verdicts) {
    Synthetic::Key(KeyCode::W, true);
    float walking = Walked(driver, watchdog, 1);
    verdicts.Check(eng::Input::GetKey(KeyCode::W) && walking > kWalkedMetres,
                   fmt::format("the forward key walks {:.2f} m in a second", walking));
    float scaleBefore = eng::Time::timeScale;
    eng::Settings::SetInt(kKeptKey, 1);
    Synthetic::Focus(false);
    Play(driver, watchdog, 0.2f);
    verdicts.Check(!eng::Settings::HasUnsavedChanges(), "focus lost: the save is written");
    float drifted = Walked(driver, watchdog, 1);
    verdicts.Check(!eng::Input::HasFocus() && !eng::Input::GetKey(KeyCode::W) && drifted < kWalkedMetres,
                   fmt::format("focus lost: the held key is let go (walked {:.2f} m after)", drifted));
    verdicts.Check(eng::Time::timeScale == scaleBefore, "focus lost: the game plays on");
    Synthetic::Focus(true);
    Synthetic::Key(KeyCode::W, false);  // the key's release came while the window was away
    Play(driver, watchdog, 0.2f);
    verdicts.Check(eng::Input::HasFocus() && !eng::Input::GetKey(KeyCode::W), "focus back: no key stuck");
}

bool PadPlugged() {
    for (auto& name : eng::Input::JoystickNames())
        if (!name.empty()) return true;
    return false;
}

bool PadButtonSeen(Driver& driver, Watchdog& watchdog) {
    Synthetic::PadButton(eng::controller::kButtonA, true);
    Play(driver, watchdog, 0.1f);
    bool seen = eng::Input::GetKey("joystick button 0");
    Synthetic::PadButton(eng::controller::kButtonA, false);
    Play(driver, watchdog, 0.1f);
    return seen;
}

void CheckController(Driver& driver, Watchdog& watchdog, Verdicts& verdicts) {
    if (!Synthetic::PlugInPad()) {
        verdicts.Check(false, "a virtual controller can be plugged in");
        return;
    }
    Play(driver, watchdog, 0.2f);
    verdicts.Check(PadPlugged() && PadButtonSeen(driver, watchdog), "a controller plugged in mid-fight works");
    Synthetic::PadButton(eng::controller::kButtonA, true);
    Play(driver, watchdog, 0.1f);
    Synthetic::UnplugPad();
    Play(driver, watchdog, 0.5f);
    verdicts.Check(!PadPlugged() && !eng::Input::GetKey("joystick button 0"),
                   "pulled out with a button held: it is gone and the button let go");
    Synthetic::Key(KeyCode::W, true);
    float walked = Walked(driver, watchdog, 1);
    Synthetic::Key(KeyCode::W, false);
    Play(driver, watchdog, 0.1f);
    verdicts.Check(walked > kWalkedMetres, fmt::format("without it the keyboard walks {:.2f} m", walked));
    Synthetic::PlugInPad();
    Play(driver, watchdog, 0.2f);
    verdicts.Check(PadPlugged() && PadButtonSeen(driver, watchdog), "plugged in again, it works again");
    Synthetic::UnplugPad();
    Play(driver, watchdog, 0.1f);
}

// The film plays inside one frame; the close comes from another thread, as
// the window system's would, part way through it.
void CheckCloseDuringFilm(Driver& driver, Watchdog& watchdog, Verdicts& verdicts) {
    constexpr int kKeptValue = 42;
    eng::Settings::SetInt(kKeptKey, kKeptValue);
    eng::World::Get().LoadScene("Intro");
    watchdog.Beat("the opening film");
    std::thread closer([] {
        // A slow machine takes a while to load the scene before the film.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(2 * kFilmSeconds);
        while (!eng::Video::IsPlaying() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::duration<double>(kFilmCloseSeconds));
        Synthetic::CloseWindow();
    });
    eng::Video::TakeElapsedRealTime();
    auto start = std::chrono::steady_clock::now();
    auto waited = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (!eng::Platform::QuitRequested() && waited() < 4 * kFilmSeconds) driver.Frames(1);
    closer.join();
    double inFilm = eng::Video::TakeElapsedRealTime();
    verdicts.Check(
        eng::Platform::QuitRequested() && inFilm >= kFilmCloseSeconds && inFilm < kFilmSeconds,
        fmt::format("closed {:.1f} s into the film, it stops after {:.1f} s of it", kFilmCloseSeconds, inFilm));
    // As the program's own loop ends: Run returns at once, then the game stops.
    watchdog.Beat("the frame loop after closing");
    eng::GameLoop::Run();
    watchdog.Beat("restarting on the same save");
    bool restarted = driver.Restart();
    verdicts.Check(restarted && eng::Settings::GetInt(kKeptKey) == kKeptValue,
                   "started again, the save holds what was written before the close");
}

}  // namespace

int RunWindowChecks(const WindowOptions& options) {
    Watchdog watchdog("window", options.watchdogSeconds);
    DriverOptions driverOptions = options.driver;
    driverOptions.render = true;
    driverOptions.firstScene = "Range";
    Driver driver(driverOptions);
    if (!driver.started() || !eng::Platform::HasWindow()) {
        std::printf("FAILED window: the game did not open a window on the Range\n");
        return 1;
    }
    Verdicts verdicts;
    StartFight();
    Play(driver, watchdog, 1);
    CheckResize(driver, watchdog, verdicts, options.shotsDir);
    CheckFocus(driver, watchdog, verdicts);
    CheckController(driver, watchdog, verdicts);
    CheckCloseDuringFilm(driver, watchdog, verdicts);
    for (auto& e : driver.errors()) std::printf("error: %s\n", e.c_str());
    verdicts.Check(driver.errors().empty(), fmt::format("{} errors logged", driver.errors().size()));
    return verdicts.failed() == 0 ? 0 : 1;
}

}  // namespace playtest
