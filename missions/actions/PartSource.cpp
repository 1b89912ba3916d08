/*
 * Rolls the loot once at creation, packs it into cac and hands that same vector to the level on
 * MakeAction. The clip messages only drive the animation and leave the loot alone.
 */
#include "missions/actions/PartSource.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"
#include "missions/actions/DefaultClip.h"

namespace game {

COMPONENT(PartSource, Component) {
    FIELD(partsToGiveMin);
    FIELD(partsToGiveMax);
    FIELD(moneyToGiveMin);
    FIELD(moneyToGiveMax);
    FIELD(moneyChance);
    MESSAGE(StartAni);
    MESSAGE(MakeAction);
    MESSAGE(CancelAction);
}

namespace {

/// From `low` up to `high` - 1; equal bounds give `low`.
int RollBelow(int low, int high) { return high > low ? Random::Range(low, high) : low; }

}  // namespace

void PartSource::OnCreate() {
    // With the default bounds 0 and 1 the upper one is excluded, so the roll gives 0.
    parts = RollBelow(partsToGiveMin, partsToGiveMax);
    money = RollBelow(moneyToGiveMin, moneyToGiveMax);
    // With moneyChance 10, rolls 0 to 10 keep the money and 11 to 99 clear it.
    if (Random::Range(0, kPercent) > moneyChance) money = 0;
    // Three parts and 7 money become (30, 7, 0).
    cac = Vec3(static_cast<float>(parts * kRegularPerPart), static_cast<float>(money), 0);
    Object* global = Find("_global");
    levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
    ani = GetComponent<Animation>();
}

void PartSource::StartAni() { default_clip::Play(ani.Get()); }

void PartSource::MakeAction() {
    // The lookup is repeated here in case OnCreate found no LevelControl.
    if (!levelControl) {
        Object* global = Find("_global");
        levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
    }
    if (levelControl)
        levelControl->AddPurData(cac);
    else
        Log::Warning("{}: no LevelControl under _global to take the loot", object().Path());
}

void PartSource::CancelAction() { default_clip::SnapBack(ani.Get()); }

}  // namespace game
