// `monkey`: random input on every device for a while, checking after each
// frame that nothing broke: no logged error, no NaN in a pose, and no living
// team member fallen out of the level.
#include "characters/member/PlayerDamageReciever.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <set>

namespace playtest {
namespace {

using eng::InputEvent;
using eng::KeyCode;
using eng::Input::Push;

constexpr int kMonkeyController = 7;
constexpr int kPadButtons = 15;
constexpr int kPadAxes = 6;
constexpr float kFallFloor = -20;        // metres; below this a member has fallen out
constexpr float kBoundsMargin = 60;      // metres beyond the level's objects
constexpr float kEventChance = 0.35f;    // per frame, for each device
constexpr float kReleaseChance = 0.15f;  // per frame, for each held key or button
constexpr float kEscapeChance = 0.004f;  // per frame; menus open now and then, not every second
constexpr float kMaxMouseStep = 80;      // pixels per move

// The keys the game reads, plus a few it does not, so stray keys are tried too.
constexpr KeyCode kKeys[] = {
    KeyCode::W,      KeyCode::A,      KeyCode::S,         KeyCode::D,      KeyCode::Space,  KeyCode::LeftShift,
    KeyCode::E,      KeyCode::Q,      KeyCode::R,         KeyCode::F,      KeyCode::G,      KeyCode::C,
    KeyCode::Tab,    KeyCode::Return, KeyCode::LeftCtrl,  KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3,
    KeyCode::Up,     KeyCode::Down,   KeyCode::Left,      KeyCode::Right,  KeyCode::Mouse0, KeyCode::Mouse1,
    KeyCode::Mouse2, KeyCode::F5,     KeyCode::Backspace, KeyCode::Z,      KeyCode::X,      KeyCode::V,
};

/// Seeded random input on keyboard and mouse, a virtual gamepad and the touch screen.
class MonkeyHands {
public:
    explicit MonkeyHands(unsigned seed) : rng_(seed) {
        Push(InputEvent::ControllerAdded(kMonkeyController, "Monkey pad"));
    }

    void Act() {
        float width = static_cast<float>(eng::Screen::width());
        float height = static_cast<float>(eng::Screen::height());
        mouse_ = {Uniform(0, width), Uniform(0, height)};
        ReleaseSome();
        if (Chance(kEscapeChance)) Tap(KeyCode::Escape);
        if (Chance(kEventChance)) Keyboard();
        if (Chance(kEventChance)) Mouse(width, height);
        if (Chance(kEventChance)) Pad();
        if (Chance(kEventChance)) Fingers(width, height);
    }

    /// Lets go of everything, so the game is left in a calm state.
    void ReleaseAll() {
        for (KeyCode key : keys_) Push(InputEvent::KeyUp(key));
        for (int button : buttons_) Push(InputEvent::ControllerButton(kMonkeyController, button, false));
        for (auto finger : fingers_) Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, mouse_));
        keys_.clear();
        buttons_.clear();
        fingers_.clear();
    }

private:
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(rng_) < p; }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    void Tap(KeyCode key) {
        Push(InputEvent::KeyDown(key));
        Push(InputEvent::KeyUp(key));
    }

    void ReleaseSome() {
        for (auto it = keys_.begin(); it != keys_.end();) {
            if (!Chance(kReleaseChance)) {
                ++it;
                continue;
            }
            Push(InputEvent::KeyUp(*it));
            it = keys_.erase(it);
        }
        for (auto it = buttons_.begin(); it != buttons_.end();) {
            if (!Chance(kReleaseChance)) {
                ++it;
                continue;
            }
            Push(InputEvent::ControllerButton(kMonkeyController, *it, false));
            it = buttons_.erase(it);
        }
    }

    void Keyboard() {
        KeyCode key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
        if (keys_.insert(key).second) Push(InputEvent::KeyDown(key));
    }

    void Mouse(float width, float height) {
        eng::Vec2 delta{Uniform(-kMaxMouseStep, kMaxMouseStep), Uniform(-kMaxMouseStep, kMaxMouseStep)};
        pointer_ = glm::clamp(pointer_ + delta, eng::Vec2(0), eng::Vec2(width, height));
        Push(InputEvent::MouseMove(pointer_, delta));
        if (Chance(0.3f)) {  // a click anywhere: menus included
            pointer_ = mouse_;
            Push(InputEvent::MouseMove(pointer_, {0, 0}));
            Push(InputEvent::MouseButton(0, true));
            Push(InputEvent::MouseButton(0, false));
        }
        if (Chance(0.1f)) Push(InputEvent::Wheel({0, Uniform(-2, 2)}));
    }

    void Pad() {
        if (Chance(0.5f)) {
            int axis = Pick(kPadAxes);
            Push(InputEvent::ControllerAxis(kMonkeyController, axis, Uniform(-1, 1)));
            return;
        }
        int button = Pick(kPadButtons);
        if (buttons_.insert(button).second) Push(InputEvent::ControllerButton(kMonkeyController, button, true));
    }

    void Fingers(float width, float height) {
        if (!fingers_.empty() && Chance(0.4f)) {
            auto finger = *fingers_.begin();
            Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, mouse_));
            fingers_.erase(fingers_.begin());
            return;
        }
        if (!fingers_.empty() && Chance(0.5f)) {
            for (auto finger : fingers_)
                Push(InputEvent::Touch(eng::InputEventType::TouchMoved, finger,
                                       {Uniform(0, width), Uniform(0, height)}));
            return;
        }
        constexpr size_t kMaxFingers = 3;
        if (fingers_.size() >= kMaxFingers) return;
        ++nextFinger_;
        fingers_.insert(nextFinger_);
        Push(InputEvent::Touch(eng::InputEventType::TouchBegan, nextFinger_, mouse_));
    }

    std::mt19937 rng_;
    eng::Vec2 mouse_{0, 0};
    eng::Vec2 pointer_{640, 360};
    std::set<KeyCode> keys_;
    std::set<int> buttons_;
    std::set<std::int64_t> fingers_;
    std::int64_t nextFinger_ = 500;
};

struct Box {
    eng::Vec3 min{INFINITY};
    eng::Vec3 max{-INFINITY};
    bool empty() const { return min.x > max.x; }
    void Add(eng::Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Contains(eng::Vec3 p, float margin) const {
        return glm::all(glm::greaterThanEqual(p, min - margin)) && glm::all(glm::lessThanEqual(p, max + margin));
    }
};

bool Finite(eng::Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Finite(eng::Quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

template <typename Fn>
void ForEachObject(const eng::Object& o, Fn&& fn) {
    fn(o);
    for (auto& child : o.children()) ForEachObject(*child, fn);
}
template <typename Fn>
void ForEachObject(Fn&& fn) {
    for (auto& root : eng::World::Get().roots()) ForEachObject(*root, fn);
}

/// Where the level is: the span of its level-layer objects, empty in a scene without one.
Box LevelBounds() {
    Box box;
    ForEachObject([&](const eng::Object& o) {
        if (o.layer == eng::Layers::kLevel) box.Add(o.position());
    });
    return box;
}

/// The first thing wrong with the world after a frame, if any.
std::optional<std::string> FindFault(const Box& level) {
    std::optional<std::string> fault;
    ForEachObject([&](const eng::Object& o) {
        if (fault) return;
        if (!Finite(o.localPosition()) || !Finite(o.localRotation()))
            fault = fmt::format("NaN in the pose of '{}'", o.name);
        if (o.tag != "Player") return;
        auto* health = o.GetComponent<game::PlayerDamageReciever>();
        if (!health || health->dead || !o.activeInHierarchy()) return;
        eng::Vec3 p = o.position();
        if (p.y < kFallFloor)
            fault = fmt::format("team member '{}' fell to y={:.1f}", o.name, p.y);
        else if (!level.empty() && !level.Contains(p, kBoundsMargin))
            fault = fmt::format("team member '{}' left the level at ({:.1f}, {:.1f}, {:.1f})", o.name, p.x, p.y, p.z);
    });
    return fault;
}

}  // namespace

int RunMonkey(const MonkeyOptions& options) {
    // Set before the first scene loads, as the shelter terminal would have.
    if (!options.objective.empty()) game::VantarsShelterMenu::currentObjectiveName = options.objective;
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene = options.scene;
    Driver driver(driverOptions);
    const std::string label =
        fmt::format("monkey {} seconds={:g} seed={}", options.scene, options.seconds, options.driver.seed);
    if (!driver.started() || eng::World::Get().activeSceneName() != options.scene) {
        std::printf("FAILED %s: the scene did not load\n", label.c_str());
        return 1;
    }
    MonkeyHands hands(options.driver.seed);
    std::string scene = eng::World::Get().activeSceneName();
    Box level = LevelBounds();
    int frames = std::max(1, static_cast<int>(options.seconds * static_cast<float>(options.driver.fps) + 0.5f));
    std::optional<std::string> fault;
    for (int i = 0; i < frames && !fault; ++i) {
        hands.Act();
        driver.Frames(1);
        if (eng::World::Get().activeSceneName() != scene) {  // a menu took it elsewhere
            scene = eng::World::Get().activeSceneName();
            level = LevelBounds();
        }
        if (!driver.errors().empty())
            fault = "logged error: " + driver.errors().front();
        else
            fault = FindFault(level);
    }
    hands.ReleaseAll();
    if (fault) {
        for (auto& e : driver.errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
        std::printf("FAILED %s frame=%lld: %s\n", label.c_str(), driver.frames(), fault->c_str());
        return 1;
    }
    std::printf("ok %s hash=%016llx\n", label.c_str(), WorldHash());
    return 0;
}

}  // namespace playtest
