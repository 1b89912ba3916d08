// `components`: every registered component class, run with nothing set. Each
// one is put on a bare object in an empty world, stepped through whole
// frames, touched by a trigger, sent every message it answers with no value
// and with values of the wrong kind, and destroyed; a second pass sends the
// messages before the start step and destroys it from inside a frame, first
// the component alone and then its object.
// The drawn steps run as well, except the image effects, which need a
// camera's images and so a drawn run.
// Errors may be logged (a bare component has plenty to complain about), but
// nothing may crash, and a message refused for its value must say so.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace playtest {
namespace {

constexpr int kSettleFrames = 3;                 // enough for the start steps and a few per-frame steps
constexpr const char* kSweepScene = "MainMenu";  // loads the services; the world is then emptied

/// The values each message is sent: none, text and a number. A handler that
/// takes a value converts at most some of them; the rest must be refused aloud.
std::vector<eng::Value> ProbeValues() { return {eng::Value{}, eng::Value("sweep"), eng::Value(7)}; }

/// Every message a class answers, its own and its bases', by name.
std::map<std::string, const eng::MessageHandler*> MessagesOf(const eng::ClassInfo& info) {
    std::map<std::string, const eng::MessageHandler*> out;
    for (const eng::ClassInfo* c = &info; c; c = c->base)
        for (auto& [name, handler] : c->messages) out.emplace(name, &handler);
    return out;
}

class Sweep {
public:
    explicit Sweep(Driver& driver) : driver_(driver) {}

    /// The faults found in one class, empty when it behaved.
    std::vector<std::string> Run(const eng::ClassInfo& info) {
        faults_.clear();
        FirstPass(info);
        SecondPass(info);
        return faults_;
    }

private:
    eng::World& world() { return eng::World::Get(); }

    eng::Ref<eng::Object> Place(const eng::ClassInfo& info) {
        world().Reset();
        eng::Object* object = world().CreateObject("Sweep " + info.name);
        if (!object->AddComponent(info.name)) faults_.emplace_back("could not be added to an object");
        return object;
    }

    void FirstPass(const eng::ClassInfo& info) {
        eng::Ref<eng::Object> held = Place(info);
        driver_.Frames(kSettleFrames);
        if ((info.steps & eng::kStepTrigger) && held) Touch(held.Get());
        // A camera's pre-render step runs only in a drawn frame; here it is called as the renderer would.
        if (eng::Component* c = (info.steps & eng::kStepPreRender) ? Target(info, held) : nullptr)
            world().Invoke(c, "OnPreRender", [c] { c->OnPreRender(); });
        SendEveryMessage(info, held);
        driver_.Frames(kSettleFrames);
        if (held) world().Destroy(held.Get());
        driver_.Frames(1);
        if (held) faults_.emplace_back("its object outlived Destroy");
    }

    void SecondPass(const eng::ClassInfo& info) {
        eng::Ref<eng::Object> held = Place(info);
        // Messages can come before the start step: from another object's
        // creation step, or from a clip event in the first frame.
        SendEveryMessage(info, held);
        driver_.Frames(1);
        // Destroy requested from inside a frame: the component during the
        // motors, its object during the next frame's UI events.
        int hook = world().AddHook(eng::Phase::Motors, [&] {
            if (eng::Component* c = Target(info, held)) world().Destroy(c);
        });
        driver_.Frames(1);
        world().RemoveHook(hook);
        hook = world().AddHook(eng::Phase::UiEvents, [&] {
            if (held) world().Destroy(held.Get());
        });
        driver_.Frames(1);
        world().RemoveHook(hook);
        driver_.Frames(1);
        if (held) faults_.emplace_back("its object outlived a Destroy from inside a frame");
    }

    /// A trigger contact from a plain box, entering and staying.
    void Touch(eng::Object* object) {
        eng::Object* visitor = world().CreateObject("Sweep visitor");
        auto* box = visitor->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        world().DeliverTrigger(object, box, true);
        world().DeliverTrigger(object, box, false);
        world().Destroy(visitor);
    }

    void SendEveryMessage(const eng::ClassInfo& info, const eng::Ref<eng::Object>& object) {
        for (auto& [name, handler] : MessagesOf(info)) {
            for (const eng::Value& value : ProbeValues()) {
                eng::Component* target = Target(info, object);
                if (!target) return;  // a message destroyed it: the destruction is what is tested next
                int before = eng::Log::ErrorCount();
                bool took = true;
                world().Invoke(target, name.c_str(), [&, &call = handler] { took = call->invoke(target, value); });
                if (!took && eng::Log::ErrorCount() == before)
                    faults_.push_back(fmt::format("{} refused {} without a word", name, value.Describe()));
            }
        }
    }

    /// The swept component, while it lives on its object.
    static eng::Component* Target(const eng::ClassInfo& info, const eng::Ref<eng::Object>& held) {
        eng::Object* object = held.Get();
        if (!object) return nullptr;
        for (auto& c : object->components())
            if (&c->GetClass() == &info && !c->lifecycle().destroyed) return c.get();
        return nullptr;
    }

    Driver& driver_;
    std::vector<std::string> faults_;
};

}  // namespace

int ListComponents() {
    for (const eng::ClassInfo* info : eng::Reflection::AllClasses()) std::printf("%s\n", info->name.c_str());
    return 0;
}

int SweepComponents() {
    DriverOptions options;
    options.firstScene = kSweepScene;
    Driver driver(options);
    if (!driver.started()) {
        std::printf("FAILED components: the game did not start\n");
        return 1;
    }
    Sweep sweep(driver);
    int swept = 0, faulty = 0;
    for (const eng::ClassInfo* info : eng::Reflection::AllClasses()) {
        if (!info->create) continue;  // abstract: its concrete classes are swept instead
        std::printf("%s\n", info->name.c_str());
        std::fflush(stdout);  // so that a crash names the class it happened in
        std::vector<std::string> faults = sweep.Run(*info);
        ++swept;
        if (faults.empty()) continue;
        ++faulty;
        for (auto& fault : faults) std::printf("FAULT %s: %s\n", info->name.c_str(), fault.c_str());
    }
    eng::World::Get().Reset();
    std::printf("%s components: swept %d classes, %d with faults, %zu errors logged\n", faulty ? "FAILED" : "ok", swept,
                faulty, driver.errors().size());
    return faulty ? 1 : 0;
}

}  // namespace playtest
