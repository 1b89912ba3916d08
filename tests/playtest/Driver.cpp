/*
 * Runs the game from test code in frames of fixed length, and turns the world's state into text
 * that is hashed or written out. The constructor changes engine state that outlives the object
 * (log listener, random seed, loading mode, UI size) and then launches; Restart goes through the
 * same Launch on the same save folder, and the destructor undoes the listener, loading mode and UI
 * size. WorldHash and TraceWorld share one walk over the scene, so both see the same lines in the
 * same order.
 */
#include "tests/playtest/Driver.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/GameLoop.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/UiScreen.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#ifndef KORVATH_SOURCE_RESOURCES
// A relative fallback, so it resolves against the working directory of the process.
#define KORVATH_SOURCE_RESOURCES "resources"
#endif

namespace playtest {

std::filesystem::path DefaultResources() { return KORVATH_SOURCE_RESOURCES; }

Driver::Driver(const DriverOptions& options) : options_(options) {
    // Added before Launch, so that errors logged while the game starts are collected too. The
    // callback holds `this`, so it has to be removed before the Driver is gone.
    listener_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors_.emplace_back(text);
    });
    ownsSave_ = options.saveDir.empty();
    saveDir_ = ownsSave_ ? std::filesystem::temp_directory_path() / fmt::format("korvath-playtest-{}", ::getpid())
                         : options.saveDir;
    // A folder left by an earlier process with the same id would bring its old save into this run.
    // A folder given by the caller is not cleared.
    if (ownsSave_) std::filesystem::remove_all(saveDir_);
    eng::Random::Seed(options.seed);
    // A track loading in the background would land in whichever frame its thread finishes.
    eng::AsyncLoads::FinishOnFirstPoll(true);
    started_ = Launch(options.firstScene);
}

bool Driver::Launch(const std::string& firstScene) {
    eng::LaunchSettings launch;
    launch.headless = !options_.render;
    launch.silent = true;
    launch.borderlessFullscreen = false;
    launch.resources = options_.resources.empty() ? DefaultResources() : options_.resources;
    launch.saveDir = saveDir_;
    launch.firstScene = firstScene;
    // Without a window the UI lays itself out on the screen the game reports,
    // as it does on a window of that size: taps and the HUD land alike.
    eng::UiScreen::SetSize(options_.render ? eng::Vec2(0) : eng::Vec2(launch.width, launch.height));
    // Counted before the start, so a launch that fails counts as well.
    ++launches_;
    return eng::GameLoop::Start(launch);
}

// Frame count, collected errors and expectations carry on across the restart. If the new launch
// fails, started_ turns false and the destructor won't stop a game that isn't running.
bool Driver::Restart() {
    if (started_) eng::GameLoop::Stop();
    // A new program starts with no key, button or finger down.
    eng::Input::Reset();
    started_ = Launch("");
    return started_;
}

Driver::~Driver() {
    if (started_) eng::GameLoop::Stop();
    eng::AsyncLoads::FinishOnFirstPoll(false);
    eng::UiScreen::SetSize(eng::Vec2(0));
    eng::Log::RemoveListener(listener_);
    std::error_code ec;
    // The error_code form doesn't throw on a file system error; an exception leaving a destructor
    // would end the process.
    if (ownsSave_) std::filesystem::remove_all(saveDir_, ec);
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        eng::GameLoop::Step(frameTime());
        ++frames_;
        if (options_.afterFrame) options_.afterFrame(frames_);
    }
}

// Rounds to the nearest whole frame but runs at least one: at 40 fps, 0.5 s is 20 frames, while
// 0.01 s is 0.4, rounds to 0 and still runs 1.
void Driver::Seconds(float seconds) { Frames(std::max(1, static_cast<int>(std::lround(seconds * options_.fps)))); }

std::vector<std::string> Driver::UnexpectedErrors() const {
    std::vector<std::string> out;
    for (auto& e : errors_) {
        // An expectation is a fragment found anywhere in the message, case included, and one
        // fragment can cover several errors.
        bool covered = std::any_of(expected_.begin(), expected_.end(),
                                   [&](const std::string& f) { return e.find(f) != std::string::npos; });
        if (!covered) out.push_back(e);
    }
    return out;
}

std::vector<std::string> Driver::UnmetExpectations() const {
    std::vector<std::string> out;
    for (auto& f : expected_) {
        bool met = std::any_of(errors_.begin(), errors_.end(),
                               [&](const std::string& e) { return e.find(f) != std::string::npos; });
        if (!met) out.push_back(f);
    }
    return out;
}

namespace {

constexpr unsigned long long kFnvOffset = 1469598103934665603ull;
constexpr unsigned long long kFnvPrime = 1099511628211ull;

void Mix(unsigned long long& h, std::string_view text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= kFnvPrime;
    }
    // Closes each text with an extra byte; without it "ab" then "c" would hash the same as "a"
    // then "bc".
    h ^= 0xff;
    h *= kFnvPrime;
}

// Every object's state as lines of text, children after their parent: the
// hash reads the text, the trace the path and label as well.
using StateLine = std::function<void(const std::string& path, std::string_view label, std::string_view text)>;

// Emits all of an object's own lines before going down to its children; TraceWorld relies on this
// to tell where an object ends. Component and child order reach the hash, so reordering them
// changes it.
void DescribeObject(const eng::Object& o, const std::string& path, const StateLine& line) {
    eng::Vec3 p = o.localPosition();
    eng::Quat q = o.localRotation();
    // Rounded, so the hash speaks of the state and not of the last bit.
    line(path, "pose",
         fmt::format("{}|{}|{:.4f},{:.4f},{:.4f}|{:.4f},{:.4f},{:.4f},{:.4f}", o.name, o.activeSelf(), p.x, p.y, p.z,
                     q.w, q.x, q.y, q.z));
    for (auto& c : o.components()) {
        const eng::ClassInfo& info = c->GetClass();
        line(path, "class", info.name);
        line(path, info.name, c->enabled() ? "on" : "off");
        info.ForEachField([&](const eng::FieldInfo& f) {
            line(path, fmt::format("{}.{}", info.name, f.name), f.type->Describe(f.access(c.get())));
        });
    }
    for (auto& child : o.children()) DescribeObject(*child, path + "/" + child->name, line);
}

void DescribeWorld(const StateLine& line) {
    for (auto& root : eng::World::Get().roots()) DescribeObject(*root, root->name, line);
}

}  // namespace

unsigned long long WorldHash() {
    unsigned long long h = kFnvOffset;
    DescribeWorld([&](const std::string&, std::string_view, std::string_view text) { Mix(h, text); });
    return h;
}

void TraceWorld(long long frame, bool fields, std::ostream& out) {
    if (fields) {
        DescribeWorld([&](const std::string& path, std::string_view label, std::string_view text) {
            out << frame << ' ' << path << ' ' << label << ' ' << text << '\n';
        });
        return;
    }
    // One hash an object: two traces part at the first object that differs.
    std::string current;
    unsigned long long h = kFnvOffset;
    auto flush = [&] {
        if (!current.empty()) out << frame << ' ' << current << ' ' << fmt::format("{:016x}", h) << '\n';
    };
    DescribeWorld([&](const std::string& path, std::string_view, std::string_view text) {
        // A new path means the previous object is complete, so its hash is written and a new one
        // begins.
        if (path != current) {
            flush();
            current = path;
            h = kFnvOffset;
        }
        Mix(h, text);
    });
    // No further path follows the last object, so its line has to be written here.
    flush();
}

}  // namespace playtest
