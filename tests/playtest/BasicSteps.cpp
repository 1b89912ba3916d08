// The route verbs every scenario needs: set-up, time, raw input and checks.
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <fmt/format.h>

#include <filesystem>

namespace playtest {
namespace {

using eng::InputEvent;
using eng::Input::Push;

// Reads one word as a number and reports the failure itself, so callers just return on false. The
// index counts from 0 and the message from 1: "wait x" fails at index 1 and is reported as word 2.
bool Number(const RouteLine& line, size_t index, float& out, RouteContext& context) {
    if (index >= line.words.size() || !eng::text::ParseFloat(line.words[index], out)) {
        context.Fail(line, "expected a number as word " + std::to_string(index + 1));
        return false;
    }
    return true;
}

/// "... for SECONDS" at the end of a line, or one frame.
float Duration(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    // Stops one short of the end, so there is always a word after "for" to read. "tap 10 20 for
    // 0.5" gives 0.5. If that word is no number, the line fails and the result falls back to one
    // frame.
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        if (w[i] == "for") {
            float s = 0;
            if (Number(line, i + 1, s, context)) return s;
        }
    }
    return context.driver.frameTime();
}

// An empty result has already been reported, whether the word is absent or names no key, so
// callers need not fail the line again.
std::optional<eng::KeyCode> Key(const RouteLine& line, size_t index, RouteContext& context) {
    if (index >= line.words.size()) {
        context.Fail(line, "expected a key name");
        return std::nullopt;
    }
    auto key = eng::FindKey(line.words[index]);
    if (!key) context.Fail(line, "'" + line.words[index] + "' is not a key name");
    return key;
}

// --------------------------------------------------------------- set-up

void StartScene(const RouteLine& line, RouteContext& context) {
    if (line.words.size() < 3) return context.Fail(line, "start scene NAME");
    if (!eng::World::Get().LoadSceneNow(line.words[2]))
        context.Fail(line, "scene '" + line.words[2] + "' failed to load");
    // The frame runs even when the load failed; the failure is only recorded in the context.
    context.driver.Frames(1);
}

void SetKey(const RouteLine& line, RouteContext& context) {
    // set key NAME int|float|text VALUE
    auto& w = line.words;
    if (w.size() < 5 || w[1] != "key") return context.Fail(line, "set key NAME int|float|text VALUE");
    // The type word picks the setter. Anything but "int" and "float" is stored as text.
    if (w[3] == "int") {
        eng::Settings::SetInt(w[2], eng::text::ToInt(w[4], line.Where()));
    } else if (w[3] == "float") {
        eng::Settings::SetFloat(w[2], eng::text::ToFloat(w[4], line.Where()));
    } else {
        eng::Settings::SetString(w[2], w[4]);
    }
}

void SetField(const RouteLine& line, RouteContext& context) {
    // set PATH.Class.field VALUE
    if (line.words.size() < 3) return context.Fail(line, "set PATH.Class.field VALUE");
    // Tested before the field path is parsed, because "key" is a bare word and not a
    // PATH.Class.field.
    if (line.words[1] == "key") return SetKey(line, context);
    auto path = ParseFieldPath(line.words[1]);
    // Holds the message for a path that doesn't parse. WriteField runs only on a parsed path and
    // can put its own reason here, so one Fail serves both cases.
    std::string problem = "expected PATH.Class.field";
    if (!path || !WriteField(*path, line.words[2], problem)) context.Fail(line, problem);
}

void Place(const RouteLine& line, RouteContext& context) {
    // place TEMPLATE [at X Y Z [facing YAW]]
    if (line.words.size() < 2) return context.Fail(line, "place TEMPLATE at X Y Z [facing YAW]");
    eng::Prefab prefab = eng::Prefab::Load(line.words[1]);
    if (!prefab) return context.Fail(line, "no template '" + line.words[1] + "'");
    // Without "at" the template is placed at the origin, in its own rotation. A bad number returns
    // before anything is instantiated.
    eng::Vec3 at(0);
    if (line.words.size() >= 6 && line.words[2] == "at") {
        for (int i = 0; i < 3; ++i)
            if (!Number(line, 3 + i, at[i], context)) return;
    }
    eng::Quat rotation = prefab->localRotation();
    if (line.words.size() >= 8 && line.words[6] == "facing") {
        float yaw = 0;
        if (!Number(line, 7, yaw, context)) return;
        // The yaw is multiplied on the left, so it turns the template about the vertical axis
        // after its own rotation. A template that leans keeps its lean and only faces another way.
        rotation = eng::math::Euler(0, yaw, 0) * rotation;
    }
    eng::World::Get().Instantiate(*prefab, at, rotation);
}

void Send(const RouteLine& line, RouteContext& context) {
    // send MESSAGE to PATH [VALUE]
    auto& w = line.words;
    if (w.size() < 4 || w[2] != "to") return context.Fail(line, "send MESSAGE to PATH [VALUE]");
    eng::Object* target = FindObject(w[3]);
    if (!target) return context.Fail(line, "no object at '" + w[3] + "'");
    // Stays a default Value when the line gives none. Otherwise the word's form decides its type:
    // "true" and "false" become a bool, "5" a float, and the rest text. A receiver that wants a
    // whole number is therefore sent a float.
    eng::Value value;
    if (w.size() >= 5) {
        float f = 0;
        if (w[4] == "true" || w[4] == "false") {
            value = eng::Value(w[4] == "true");
        } else if (eng::text::ParseFloat(w[4], f)) {
            value = eng::Value(f);
        } else {
            value = eng::Value(w[4]);
        }
    }
    target->SendMessage(w[1], value, true);
}

// ----------------------------------------------------------------- time

/// "wait until CHECK... for S": frame by frame until the check line (any
/// checking verb: player, enemy, expect, stored) holds, failing as the check
/// itself does once S seconds are up. A check that holds already waits no frame.
void WaitUntil(const RouteLine& line, RouteContext& context) {
    // An empty check means that the line is not of the right form. The seconds are the last word,
    // however long the check before them is.
    const std::vector<std::string> check = UntilCheck(line);
    float seconds = 0;
    if (check.empty() || !Number(line, line.words.size() - 1, seconds, context))
        return context.Fail(line, "wait until CHECK for SECONDS");
    FramesUntil(check, seconds, line, context);
}

void Wait(const RouteLine& line, RouteContext& context) {
    // Must come before the number is read, or "until" would be reported as a bad number.
    if (line.words.size() > 1 && line.words[1] == "until") return WaitUntil(line, context);
    float seconds = 0;
    if (Number(line, 1, seconds, context)) context.driver.Seconds(seconds);
}

void Frames(const RouteLine& line, RouteContext& context) {
    float n = 0;
    // The cast drops the fraction, so 2.9 runs 2 frames.
    if (Number(line, 1, n, context)) context.driver.Frames(static_cast<int>(n));
}

// ---------------------------------------------------------------- input

void Press(const RouteLine& line, RouteContext& context) {
    auto key = Key(line, 1, context);
    if (!key) return;
    // Read before the key goes down. With no "for" it is one frame's time, so even a bare press is
    // held while the game runs. The extra frame at the end lets the game see the key up.
    float seconds = Duration(line, context);
    Push(InputEvent::KeyDown(*key));
    context.driver.Seconds(seconds);
    Push(InputEvent::KeyUp(*key));
    context.driver.Frames(1);
}

void Hold(const RouteLine& line, RouteContext& context) {
    // Leaves the key down when the line ends, so that later lines run with it held; a release line
    // lets it go.
    if (auto key = Key(line, 1, context)) Push(InputEvent::KeyDown(*key));
    // A bare "hold KEY" runs no frame here, so several keys can go down before the next frame.
    if (line.words.size() > 2) context.driver.Seconds(Duration(line, context));
}

void Release(const RouteLine& line, RouteContext& context) {
    if (auto key = Key(line, 1, context)) Push(InputEvent::KeyUp(*key));
    context.driver.Frames(1);
}

void Mouse(const RouteLine& line, RouteContext& context) {
    // mouse move DX DY | mouse at X Y | mouse click [X Y]
    auto& w = line.words;
    // Where the pointer was last put. It lasts from line to line, since "at" needs it to work out
    // the movement and "move" adds to it.
    static eng::Vec2 position(640, 360);
    if (w.size() >= 4 && (w[1] == "move" || w[1] == "at")) {
        eng::Vec2 v;
        if (!Number(line, 2, v.x, context) || !Number(line, 3, v.y, context)) return;
        // Worked out before position changes. From (640, 360), "mouse at 700 300" gives a delta of
        // (60, -60), while "mouse move 10 0" gives (10, 0) and leaves the pointer at (650, 360).
        eng::Vec2 delta = w[1] == "move" ? v : v - position;
        position = w[1] == "move" ? position + v : v;
        Push(InputEvent::MouseMove(position, delta));
    } else if (w.size() >= 2 && w[1] == "click") {
        // With coordinates the pointer is moved there first, and the button goes down in the same
        // frame. Without them the click lands where the pointer already is.
        if (w.size() >= 4) {
            eng::Vec2 v;
            if (!Number(line, 2, v.x, context) || !Number(line, 3, v.y, context)) return;
            Push(InputEvent::MouseMove(v, v - position));
            position = v;
        }
        Push(InputEvent::MouseButton(0, true));
        // Keeps the button down for one frame; the frame at the end of the function follows the
        // release.
        context.driver.Frames(1);
        Push(InputEvent::MouseButton(0, false));
    } else {
        return context.Fail(line, "mouse move DX DY | mouse at X Y | mouse click [X Y]");
    }
    context.driver.Frames(1);
}

void Tap(const RouteLine& line, RouteContext& context) {
    // tap X Y [for SECONDS]: one finger down and up
    eng::Vec2 at;
    if (!Number(line, 1, at.x, context) || !Number(line, 2, at.y, context)) return;
    // Each tap gets an id of its own, the first being 101, so two taps in a row are separate
    // fingers. The finger lifts where it landed, so the tap has no movement.
    static std::int64_t finger = 100;
    ++finger;
    Push(InputEvent::Touch(eng::InputEventType::TouchBegan, finger, at));
    context.driver.Seconds(Duration(line, context));
    Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, at));
    context.driver.Frames(1);
}

// The one pad of the gamepad verb: plug, unplug, button and axis must all use this id to mean the
// same device.
constexpr int kRouteController = 1;

// Button and axis numbers are read as floats and cut to whole numbers. Neither form plugs the pad
// in by itself, so a route does that on an earlier line.
void Gamepad(const RouteLine& line, RouteContext& context) {
    // gamepad plug | unplug | button N [for S] | axis N VALUE
    auto& w = line.words;
    if (w.size() >= 2 && w[1] == "plug") {
        Push(InputEvent::ControllerAdded(kRouteController, "Route pad"));
    } else if (w.size() >= 2 && w[1] == "unplug") {
        Push(InputEvent::ControllerRemoved(kRouteController));
    } else if (w.size() >= 3 && w[1] == "button") {
        float n = 0;
        if (!Number(line, 2, n, context)) return;
        Push(InputEvent::ControllerButton(kRouteController, static_cast<int>(n), true));
        context.driver.Seconds(Duration(line, context));
        Push(InputEvent::ControllerButton(kRouteController, static_cast<int>(n), false));
    } else if (w.size() >= 4 && w[1] == "axis") {
        float n = 0, v = 0;
        if (!Number(line, 2, n, context) || !Number(line, 3, v, context)) return;
        // Nothing here brings the axis back to rest. A route that pushes a stick sends another
        // axis line with 0 to let it go.
        Push(InputEvent::ControllerAxis(kRouteController, static_cast<int>(n), v));
    } else {
        return context.Fail(line, "gamepad plug | unplug | button N [for S] | axis N VALUE");
    }
    context.driver.Frames(1);
}

// --------------------------------------------------------------- checks

void Expect(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    // The forms with a fixed second word are tried first; whatever is left is read as a field path
    // with an operator and a value.
    if (w.size() >= 3 && w[1] == "scene") {
        const std::string& name = eng::World::Get().activeSceneName();
        if (name != w[2]) context.Fail(line, "the scene is '" + name + "', not '" + w[2] + "'");
        return;
    }
    // Handed to the driver, which keeps the expected error; nothing is compared on this line.
    if (w.size() >= 3 && w[1] == "error") return context.driver.ExpectError(w[2]);
    if (w.size() >= 3 && (w[1] == "exists" || w[1] == "missing" || w[1] == "active" || w[1] == "inactive")) {
        eng::Object* o = FindObject(w[2]);
        // "active" and "inactive" both need the object to exist, so a missing one fails either
        // check. Only "missing" accepts a null result.
        bool ok = w[1] == "exists"    ? o != nullptr
                  : w[1] == "missing" ? o == nullptr
                  : w[1] == "active"  ? o && o->activeInHierarchy()
                                      : o && !o->activeInHierarchy();
        if (!ok) context.Fail(line, "'" + w[2] + "' is not " + w[1]);
        return;
    }
    if (w.size() < 4) return context.Fail(line, "expect PATH.Class.field OP VALUE");
    auto path = ParseFieldPath(w[1]);
    if (!path) return context.Fail(line, "expected PATH.Class.field, not '" + w[1] + "'");
    std::string problem;
    auto actual = ReadField(*path, problem);
    if (!actual) return context.Fail(line, problem);
    // Tells two failures apart: a comparison that was made and came out false, and one that could
    // not be made with these values or this operator. The message follows from it.
    bool known = false;
    if (!Compare(*actual, w[2], w[3], known))
        context.Fail(line, known ? w[1] + " is " + *actual + ", expected " + w[2] + " " + w[3]
                                 : "can't compare '" + *actual + "' " + w[2] + " '" + w[3] + "'");
}

// Creates the directory on the way, which does no harm when it is already there. Callers first
// check that shotsDir is not empty. With shotsDir "out", the name "boss" gives "out/boss.png".
std::string ShotPath(const RouteContext& context, const std::string& name) {
    std::filesystem::create_directories(context.shotsDir);
    return context.shotsDir + "/" + name + ".png";
}

// "shot NAME film SECONDS" asks ahead for a picture of the next full-screen
// film, which plays inside a single frame and so cannot be waited for.
void Shot(const RouteLine& line, RouteContext& context) {
    const auto& w = line.words;
    bool ofFilm = w.size() == 4 && w[2] == "film";
    if (w.size() != 2 && !ofFilm) return context.Fail(line, "shot NAME [film SECONDS]");
    float filmSeconds = 0;
    // The seconds are checked even when no pictures are taken, so a badly written line fails in
    // both kinds of run.
    if (ofFilm && !Number(line, 3, filmSeconds, context)) return;
    if (ofFilm) {
        // Returns without running a frame, so the request is in place before the next line can
        // start the film.
        if (!context.shotsDir.empty()) eng::ScreenCapture::AskFromVideo(ShotPath(context, w[1]), filmSeconds);
        return;
    }
    if (!context.shotsDir.empty()) eng::ScreenCapture::Ask(ShotPath(context, w[1]));
    // The picture is taken in the next frame's draw. That frame runs with or
    // without pictures, so a drawn run and a headless one play the same game.
    context.driver.Frames(1);
}

// A word naming an object ("/Member1") is followed by where that object stands.
void Note(const RouteLine& line, RouteContext&) {
    // Only prints and never fails the line: a path that finds no object is printed as it stands.
    // "log now /Member1" could print "now /Member1@(1.00 0.00 2.50)" after the line's place in the
    // route.
    std::string text;
    for (size_t i = 1; i < line.words.size(); ++i) {
        text += (i > 1 ? " " : "") + line.words[i];
        if (eng::Object* o = line.words[i][0] == '/' ? FindObject(line.words[i]) : nullptr)
            text += fmt::format("@({:.2f} {:.2f} {:.2f})", o->position().x, o->position().y, o->position().z);
    }
    std::printf("%s: %s\n", line.Where().c_str(), text.c_str());
}

}  // namespace

// The quoted word is the verb that begins a route line. The handler gets that verb as words[0], so
// its arguments start at index 1.
KV_ROUTE_STEP(Start, "start", StartScene);
KV_ROUTE_STEP(Set, "set", SetField);
KV_ROUTE_STEP(Place, "place", Place);
KV_ROUTE_STEP(Send, "send", Send);
KV_ROUTE_STEP(Wait, "wait", Wait);
KV_ROUTE_STEP(Frames, "frames", Frames);
KV_ROUTE_STEP(Press, "press", Press);
KV_ROUTE_STEP(Hold, "hold", Hold);
KV_ROUTE_STEP(Release, "release", Release);
KV_ROUTE_STEP(Mouse, "mouse", Mouse);
KV_ROUTE_STEP(Tap, "tap", Tap);
KV_ROUTE_STEP(Gamepad, "gamepad", Gamepad);
KV_ROUTE_STEP(Expect, "expect", Expect);
KV_ROUTE_STEP(Shot, "shot", Shot);
KV_ROUTE_STEP(Log, "log", Note);

}  // namespace playtest
