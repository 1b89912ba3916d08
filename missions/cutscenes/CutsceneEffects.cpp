/*
 * TurnLightOn lights one actor's flash and books TurnLightOff, while GenerateBlood spawns a splash
 * that is destroyed after kBloodSeconds. One flash shows at a time: lastActor and flashShowing_
 * remember which, so that a new one can first put out the old. An index outside its list logs a
 * warning and lights or spawns nothing.
 */
#include "missions/cutscenes/CutsceneEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

RECORD(ActorMuzzle) {
    FIELD(muzzleRenderer);
    FIELD(muzzleLight);
}

COMPONENT(CutsceneEffects, Component) {
    FIELD(actorMuzzles);
    FIELD(bloodPositions);
    MESSAGE(TurnLightOn);
    MESSAGE(TurnLightOff);
    MESSAGE(GenerateBlood);
}

namespace {
constexpr int kFullTurnDegrees = 360;
}

void CutsceneEffects::OnStart() { bloodSplash = eng::Prefab::Load(kBloodTemplate); }

// ShowFlash relies on this too: TurnLightOff may come while lastActor is still 0 and the list is
// empty.
bool CutsceneEffects::HasActor(int i) const { return i >= 0 && i < static_cast<int>(actorMuzzles.size()); }

void CutsceneEffects::ShowFlash(int i, bool shown) {
    if (!HasActor(i)) return;
    ActorMuzzle& muzzle = actorMuzzles[i];
    if (muzzle.muzzleRenderer) muzzle.muzzleRenderer->SetEnabled(shown);
    if (muzzle.muzzleLight) muzzle.muzzleLight->SetEnabled(shown);
}

void CutsceneEffects::TurnLightOn(int i) {
    // Without this the earlier switch-off would cut the new flash short: after shots at 0 s and
    // 0.03 s, the call due at 0.05 s would leave the second only 0.02 s.
    CancelCalls();
    // A second actor firing within the flash time would otherwise leave the
    // first actor's flash burning: its switch-off was just cancelled.
    if (flashShowing_) TurnLightOff();
    if (!HasActor(i)) {
        Log::Warning("{}: no muzzle flash for actor {} ({} listed)", object().Path(), i, actorMuzzles.size());
        return;
    }
    ShowFlash(i, true);
    if (auto& renderer = actorMuzzles[i].muzzleRenderer) {
        Object& flash = renderer->object();
        Vec3 euler = flash.localEulerAngles();
        // A random roll about z varies the look from shot to shot; x and y keep their values.
        euler.z = static_cast<float>(Random::Range(0, kFullTurnDegrees));
        flash.SetLocalEulerAngles(euler);
    }
    lastActor = i;
    flashShowing_ = true;
    CallAfter(kFlashSeconds, ACTION(TurnLightOff));
}

void CutsceneEffects::TurnLightOff() {
    ShowFlash(lastActor, false);
    flashShowing_ = false;
}

void CutsceneEffects::GenerateBlood(int i) {
    if (i < 0 || i >= static_cast<int>(bloodPositions.size()) || !bloodPositions[i]) {
        Log::Warning("{}: no blood position {}", object().Path(), i);
        return;
    }
    if (!bloodSplash) return;
    // The splash takes only the position of its place; the identity rotation ignores how that
    // object is turned.
    Object* splash = eng::Instantiate(*bloodSplash, bloodPositions[i]->position(), Quat(1, 0, 0, 0));
    eng::Destroy(splash, kBloodSeconds);
}

}  // namespace game
