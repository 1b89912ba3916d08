// Clip names: the animation drivers play states by fixed names, which the
// clips set up on the object must provide. (A clip that scene data names by
// its resource path is looked up as the file loads, which reports a missing one.)
// A template that others are made from may leave clips to them; a scene is
// only held to what it writes itself.
#include "characters/member/AnimationController.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Object.h"
#include "tests/playtest/checks/Rules.h"

#include <set>

namespace playtest::checks {

namespace {

std::set<std::string, std::less<>> StateNames(const eng::Animation& animation) {
    std::set<std::string, std::less<>> names;
    for (const eng::ClipPtr& clip : animation.clips)
        if (clip) names.insert(clip->name);
    if (animation.clip) names.insert(animation.clip->name);
    return names;
}

std::string Joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

/// The file is where the object's clips are settled: a finished template, or a scene that writes them.
bool Settles(const CheckedFile& file, const eng::Object& object, std::initializer_list<std::string_view> components) {
    if (file.base) return false;
    if (!file.scene) return true;
    for (std::string_view component : components)
        if (file.places.Declares(object, component)) return true;
    return false;
}

void CheckMemberRig(const CheckedFile& file, eng::Object& object, Problems& problems) {
    if (!Settles(file, object, {"AnimationController", "Animation"})) return;
    auto* animation = object.GetComponent<eng::Animation>();
    if (!animation) {
        problems.push_back(file.places.Where(object, "AnimationController") +
                           ": AnimationController has no Animation beside it to play its clips");
        return;
    }
    const auto states = StateNames(*animation);
    std::vector<std::string_view> missing;
    for (std::string_view name : game::AnimationController::ClipsPlayedByName())
        if (!states.contains(name)) missing.push_back(name);
    if (!missing.empty())
        problems.push_back(file.places.Where(object, "Animation", "clips") +
                           ": AnimationController plays clips that the Animation here lacks: " + Joined(missing));
}

void CheckGunmanRig(const CheckedFile& file, eng::Object& object, const game::UbotAnimation& driver,
                    Problems& problems) {
    if (!Settles(file, object, {"UbotAnimation"})) return;
    const auto missing = driver.MissingClips();
    if (!missing.empty())
        problems.push_back(file.places.Where(object, "UbotAnimation", "standartAnimations") +
                           ": UbotAnimation has no clip for " + Joined(missing));
}

}  // namespace

void CheckClips(const CheckedFile& file, Problems& problems) {
    file.ForEachObject([&](eng::Object& object) {
        if (object.GetComponent<game::AnimationController>()) CheckMemberRig(file, object, problems);
        if (auto* driver = object.GetComponent<game::UbotAnimation>()) CheckGunmanRig(file, object, *driver, problems);
    });
}

}  // namespace playtest::checks
