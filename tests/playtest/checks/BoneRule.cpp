// Bone names: every bone that a clip moves must exist in the skeleton that
// plays it, or that part of the clip silently does nothing. Clips on an
// Animation, a driver's own clip fields and the gunman's clip records play on
// their own object; scripted-action and weapon clips play on the member rig.
#include "characters/member/AnimationController.h"
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "missions/actions/UniversalActionTrigger.h"
#include "missions/flow/MissionTrigger.h"
#include "tests/playtest/checks/Rules.h"

namespace playtest::checks {

namespace {

constexpr const char* kMemberRig = "Prefabs/Characters/Member";

/// A clip and the field that names it.
struct NamedClip {
    // Refers to the component's own pointer, so a NamedClip must not outlive that component;
    // callers build one just for the call.
    const eng::ClipPtr& clip;
    std::string_view component;
    std::string_view field;
};

// Problems are reported at `at`, but bone paths are looked up from `skeleton`; the two differ for
// clips that play on the member rig.
void CheckClipOn(const CheckedFile& file, eng::Object& at, const NamedClip& named, const eng::Object& skeleton,
                 Problems& problems) {
    // Unset clips pass, and so do components that the file does not declare on this object.
    if (!named.clip || !file.places.Declares(at, named.component)) return;
    for (const eng::ClipTrack& track : named.clip->tracks) {
        if (track.path.empty() || skeleton.Find(track.path)) continue;
        problems.push_back(file.places.Where(at, named.component, named.field) + ": the clip '" +
                           named.clip->reference + "' moves the bone '" + track.path + "', which '" +
                           Places::PathOf(skeleton) + "' lacks");
        // One problem per clip is enough: if the second and third of three tracks lack their
        // bones, just the second is named.
        return;
    }
}

// The object is passed both as the place to report and as the skeleton, since track paths here
// start from the object that holds the component.
void CheckOwnClips(const CheckedFile& file, eng::Object& object, Problems& problems) {
    for (auto* animation : object.GetComponents<eng::Animation>()) {
        CheckClipOn(file, object, {animation->clip, "Animation", "clip"}, object, problems);
        for (const eng::ClipPtr& clip : animation->clips)
            CheckClipOn(file, object, {clip, "Animation", "clips"}, object, problems);
    }
    if (auto* member = object.GetComponent<game::AnimationController>())
        CheckClipOn(file, object, {member->weaponHoldAnimation, "AnimationController", "weaponHoldAnimation"}, object,
                    problems);
    if (auto* gunman = object.GetComponent<game::UbotAnimation>()) {
        const game::StandartUbotAnimations& set = gunman->standartAnimations;
        // The list is written out by hand, so a clip field added to the set goes unchecked until
        // it is added here too. Pointers avoid copying each ClipPtr. Every entry reports the same
        // field name; the clip's reference in the message tells them apart.
        for (const eng::ClipPtr* clip :
             {&set.stay, &set.walk, &set.run, &set.aim, &set.shoot, &set.reload, &set.getHit01, &set.getHit02,
              &set.getCriticalHit, &set.turn, &set.tiltLeft, &set.tiltRight, &set.hearSound, &set.turnAroundRight,
              &set.turnAroundLeft, &set.runToStop, &set.strafe, &set.closeHit})
            CheckClipOn(file, object, {*clip, "UbotAnimation", "standartAnimations"}, object, problems);
    }
}

// The object just holds the clip here; the bones are sought in `rig`, so a trigger or a weapon
// needs no skeleton of its own.
void CheckMemberClips(const CheckedFile& file, eng::Object& object, const eng::Object& rig, Problems& problems) {
    for (auto* trigger : object.GetComponents<game::MissionTrigger>())
        CheckClipOn(file, object, {trigger->actionAnimation, "MissionTrigger", "actionAnimation"}, rig, problems);
    for (auto* point : object.GetComponents<game::UniversalActionTrigger>())
        CheckClipOn(file, object, {point->actionAnimation, "UniversalActionTrigger", "actionAnimation"}, rig, problems);
    for (auto* weapon : object.GetComponents<game::ProtoWeapon>()) {
        // The class name the weapon reports goes to Declares and into the message, where the other
        // components use a fixed name. The field stays empty for all four clips, which leaves the
        // clip's reference to identify the one at fault.
        const std::string_view kind = weapon->GetClass().name;
        for (const eng::ClipPtr* clip :
             {&weapon->holdAnimation, &weapon->aimAnimation, &weapon->shootAnimation, &weapon->reloadAnimation})
            CheckClipOn(file, object, {*clip, kind, ""}, rig, problems);
    }
}

}  // namespace

void CheckBones(const CheckedFile& file, Problems& problems) {
    // Loaded once per file, ahead of the walk, and shared by all its objects.
    const eng::Prefab memberRig = eng::Prefab::Load(kMemberRig);
    file.ForEachObject([&](eng::Object& object) {
        CheckOwnClips(file, object, problems);
        // Without the rig there is nothing to look member clips up in, so they are passed over,
        // while the objects' own clips are still checked.
        if (memberRig) CheckMemberClips(file, object, *memberRig, problems);
    });
}

}  // namespace playtest::checks
