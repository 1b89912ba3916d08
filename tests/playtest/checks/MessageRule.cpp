// Message names in data: a name that no component class answers is a message
// that nothing will ever receive. Where the data names the object it goes to,
// one of that object's components must answer it.
#include "engine/animation/Animation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "missions/actions/UniversalActionTrigger.h"
#include "missions/chain/SendMessageAction.h"
#include "tests/playtest/checks/Rules.h"

namespace playtest::checks {

namespace {

bool AnyClassAnswers(std::string_view message) {
    for (const eng::ClassInfo* info : eng::Reflection::AllClasses())
        if (info->FindMessage(message)) return true;
    return false;
}

bool ObjectAnswers(const eng::Object& object, std::string_view message) {
    for (auto& component : object.components())
        if (component->GetClass().FindMessage(message)) return true;
    return false;
}

/// One message that data asks to send.
struct Sent {
    const eng::Object& from;
    std::string_view component;
    std::string_view field;
    std::string message;
    const eng::Object* to;  // nullptr when the data does not say
};

void CheckSent(const CheckedFile& file, const Sent& sent, Problems& problems) {
    if (sent.message.empty()) return;
    const std::string where = file.places.Where(sent.from, sent.component, sent.field);
    if (!AnyClassAnswers(sent.message)) {
        problems.push_back(where + ": no component answers the message '" + sent.message + "'");
    } else if (sent.to && !ObjectAnswers(*sent.to, sent.message)) {
        problems.push_back(where + ": nothing on '" + Places::PathOf(*sent.to) + "' answers the message '" +
                           sent.message + "'");
    }
}

const eng::Object* ReceiverOf(const CheckedFile& file, const game::SendMessageAction& action) {
    if (action.receiver) return action.receiver.Get();
    // Found by name in the running scene; a template cannot tell where it will be placed.
    if (!file.scene || action.receiverName.empty()) return nullptr;
    return eng::World::Get().Find(action.receiverName);
}

void CheckActionPoint(const CheckedFile& file, eng::Object& object, const game::UniversalActionTrigger& point,
                      Problems& problems) {
    const eng::Object* to = point.actionObject.Get();
    const bool named = !point.actionName.empty();
    CheckSent(file,
              {object, "UniversalActionTrigger", named ? "actionName" : "defaultActionName",
               named ? point.actionName : point.defaultActionName, to},
              problems);
    // Without a start message the point sends no cancel message either.
    if (point.preActionName.empty()) return;
    CheckSent(file, {object, "UniversalActionTrigger", "preActionName", point.preActionName, to}, problems);
    CheckSent(file,
              {object, "UniversalActionTrigger", "cancelActionName",
               point.cancelActionName.empty() ? "CancelAction" : point.cancelActionName, to},
              problems);
}

/// A clip's events call operations by name on the object that plays it.
void CheckClipEvents(const CheckedFile& file, eng::Object& object, const eng::Animation& animation,
                     Problems& problems) {
    if (!file.places.Declares(object, "Animation")) return;
    std::vector<eng::ClipPtr> clips = animation.clips;
    clips.push_back(animation.clip);
    for (const eng::ClipPtr& clip : clips) {
        if (!clip) continue;
        for (const eng::ClipEvent& event : clip->events) {
            if (ObjectAnswers(object, event.function)) continue;
            problems.push_back(file.places.Where(object, "Animation") + ": the clip '" + clip->reference + "' calls '" +
                               event.function + "', which nothing here answers");
            break;
        }
    }
}

}  // namespace

void CheckMessageNames(const CheckedFile& file, Problems& problems) {
    file.ForEachObject([&](eng::Object& object) {
        for (auto* action : object.GetComponents<game::SendMessageAction>())
            CheckSent(file, {object, "SendMessageAction", "message", action->message, ReceiverOf(file, *action)},
                      problems);
        for (auto* point : object.GetComponents<game::UniversalActionTrigger>())
            CheckActionPoint(file, object, *point, problems);
        for (auto* animation : object.GetComponents<eng::Animation>())
            CheckClipEvents(file, object, *animation, problems);
    });
}

}  // namespace playtest::checks
