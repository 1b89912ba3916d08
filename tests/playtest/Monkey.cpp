// `monkey`: random input on every device for a while, checking after each
// frame that nothing broke: no logged error, no NaN in a pose or a body, no
// living team member fallen out of the level, and no frame that never ends.
// A run that passes says how far the hands got: the scenes they reached, the
// pause menus they opened and the members they lost.
#include "characters/member/PlayerDamageReciever.h"
#include "engine/scene/World.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/MonkeyChecks.h"
#include "tests/playtest/MonkeyHands.h"
#include "tests/playtest/Watchdog.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <thread>

namespace playtest {
namespace {

/// How far a run got: what a person playing at random would have seen.
class MonkeyTally {
public:
    explicit MonkeyTally(int fps) : fps_(fps) {}

    void Look(const std::string& scene) {
        if (scenes_.empty() || scenes_.back().name != scene) {
            scenes_.push_back({scene, 0});
            paused_ = false;
            dead_.clear();
        }
        ++scenes_.back().frames;
        auto& world = eng::World::Get();
        bool paused = false;
        for (auto* gui : world.FindObjectsOfType<game::InGameGUI>())
            paused = paused || (gui->mainPanel && gui->mainPanel->activeSelf());
        if (paused && !paused_) ++pauses_;
        paused_ = paused;
        for (auto* member : world.FindObjectsOfType<game::PlayerDamageReciever>()) {
            if (member->dead && dead_.insert(member).second) ++deaths_;
            if (!member->dead) dead_.erase(member);
        }
    }

    std::string Text() const {
        std::vector<std::string> stays;
        for (auto& stay : scenes_) stays.push_back(fmt::format("{}({:.0f}s)", stay.name, Seconds(stay.frames)));
        return fmt::format("scenes={} pauses={} deaths={}", fmt::join(stays, ">"), pauses_, deaths_);
    }

private:
    /// A scene the hands reached and how long they stayed before leaving it.
    struct Stay {
        std::string name;
        int frames;
    };

    float Seconds(int frames) const { return static_cast<float>(frames) / static_cast<float>(fps_); }

    int fps_;
    std::vector<Stay> scenes_;
    bool paused_ = false;
    int pauses_ = 0;
    int deaths_ = 0;
    std::set<const game::PlayerDamageReciever*> dead_;
};

std::string Label(const MonkeyOptions& options) {
    std::string objective = options.objective.empty() ? "" : " objective=" + options.objective;
    return fmt::format("monkey {}{} seconds={:g} seed={}", options.scene, objective, options.seconds,
                       options.driver.seed);
}

// The watchdog's own check: a frame that never ends.
void StallForever() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// The pose check's own check: the team's pose made no number, as a broken
// step would leave it.
void PoisonPlayerPose() {
    if (eng::Object* player = eng::World::Get().Find("Player"))
        player->SetLocalPosition(eng::Vec3(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace

int RunMonkey(const MonkeyOptions& options) {
    const std::string label = Label(options);
    Watchdog watchdog(label, options.watchdogSeconds);
    // Set before the first scene loads, as the shelter terminal would have.
    if (!options.objective.empty()) game::VantarsShelterMenu::currentObjectiveName = options.objective;
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene = options.scene;
    Driver driver(driverOptions);
    if (!driver.started() || eng::World::Get().activeSceneName() != options.scene) {
        std::printf("FAILED %s: the scene did not load\n", label.c_str());
        return 1;
    }
    MonkeyHands hands(options.driver.seed, !options.noMenuKeys);
    MonkeyTally tally(options.driver.fps);
    std::string scene = eng::World::Get().activeSceneName();
    LevelBox level = LevelBounds();
    int frames = std::max(1, static_cast<int>(std::lround(options.seconds * static_cast<float>(options.driver.fps))));
    std::optional<std::string> fault;
    for (int i = 0; i < frames && !fault; ++i) {
        watchdog.Beat(fmt::format("frame {} in {}", driver.frames() + 1, scene));
        if (i == options.stallAtFrame) StallForever();
        hands.Act();
        driver.Frames(1);
        if (i == options.poisonAtFrame) PoisonPlayerPose();
        if (eng::World::Get().activeSceneName() != scene) {  // a menu took it elsewhere
            scene = eng::World::Get().activeSceneName();
            level = LevelBounds();
        }
        if (!driver.errors().empty())
            fault = "logged error: " + driver.errors().front();
        else
            fault = FindFault(level);
        tally.Look(scene);
    }
    hands.ReleaseAll();
    if (fault) {
        for (auto& e : driver.errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
        std::printf("FAILED %s frame=%lld in %s: %s\n", label.c_str(), driver.frames(), scene.c_str(), fault->c_str());
        return 1;
    }
    std::printf("ok %s hash=%016llx %s\n", label.c_str(), WorldHash(), tally.Text().c_str());
    return 0;
}

}  // namespace playtest
