// What lies over the game picture (blood, heal and damage-ring overlays, the
// boss bar, arena banners, on-screen pointers) and the settings the GUI
// applies when a scene starts.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/ObjectiveScreenPointer.h"
#include "level/runtime/LevelControl.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {
constexpr float kBloodFadeRate = 0.5f;  // alpha per second
// Below this the overlay is cut to 0. From full alpha at 0.5 per second, blood ends after about
// 1.8 seconds; heal shares the rate but runs on to 0.01, about 1.98 seconds.
constexpr float kBloodEndAlpha = 0.1f;
constexpr float kHealEndAlpha = 0.01f;
constexpr const char* kObjectivePointerTemplate = "Prefabs/Gui/ScreenElements/ObjectivePointer";
constexpr const char* kDeathMarkerTemplate = "Prefabs/Gui/ScreenElements/DeathMarker";
constexpr const char* kTextFade = "TextFade";
constexpr const char* kWaveClip = "ArenaMessageNextwave";
constexpr const char* kLevelUpClip = "ArenaMessageLevelup";

// A missing image reads as 0, so the overlay updates fall below their end value on the first step
// and switch themselves off.
float Alpha(const Image* image) { return image ? image->color.a : 0; }

// Angle in degrees between two directions seen from above, from 0 to 180 and without a sign.
// Height is dropped, so a source on a roof gives the same angle as one on the ground below it.
float FlatAngle(Vec3 a, Vec3 b) {
    a.y = 0;
    b.y = 0;
    // A vector that points straight up or down has no length left once flattened, and normalizing
    // it would divide by zero.
    if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) return 0;
    // Rounding can push the dot product slightly past 1, where acos has no result; the clamp
    // prevents that.
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}
}  // namespace

// ------------------------------------------------------------------ overlays

void InGameGUI::ShowScreenBlood() {
    // Going back to full alpha restarts the fade, so a further hit while the blood is fading shows
    // at full strength again.
    SetAlpha(screenBloodGui, 1);
    screenBloodIsUpdating = true;
}

void InGameGUI::UpdateScreenBlood() {
    // The lock freezes the overlay at its present alpha. The updating flag stays up, so the fade
    // carries on once the lock is released.
    if (lockScreenBlood) return;
    float alpha = Alpha(screenBloodGui) - kBloodFadeRate * Time::delta;
    if (alpha < kBloodEndAlpha) {
        alpha = 0;
        screenBloodIsUpdating = false;
    }
    SetAlpha(screenBloodGui, alpha);
}

void InGameGUI::ShowScreenHeal() {
    SetAlpha(screenHealGui, 1);
    screenHealIsUpdating = true;
}

void InGameGUI::UpdateScreenHeal() {
    float alpha = Alpha(screenHealGui) - kBloodFadeRate * Time::delta;
    if (alpha < kHealEndAlpha) {
        alpha = 0;
        screenHealIsUpdating = false;
    }
    SetAlpha(screenHealGui, alpha);
}

// Keeps the position and not the object, so the ring points at where the damage came from even if
// its source moves or disappears. A new hit replaces the old position and restarts the timer.
void InGameGUI::ShowDamageRing(Vec3 sourcePos) {
    damageSourcePosition = sourcePos;
    SetAlpha(damageRing, 1);
    updateDamageRing = true;
    damageRingTimer.Reset();
}

void InGameGUI::CalculateDamageRing() {
    const float t = damageRingTimer.Seconds();
    // Checked before the division below, which also covers a show time of 0.
    if (t >= damageRingShowTime) {
        updateDamageRing = false;
        SetAlpha(damageRing, 0);
        return;
    }
    // With a show time of 2 seconds, 0.5 seconds in leaves an alpha of 0.75.
    SetAlpha(damageRing, glm::mix(1.0f, 0.0f, t / damageRingShowTime));
    if (!damageRing || !playerCameraTransform) return;
    const Object& camera = *playerCameraTransform;
    // Worked out from the camera's current place on each call, so the ring turns as the player
    // looks around.
    const Vec3 toSource = damageSourcePosition - camera.position();
    const float angle = FlatAngle(camera.forward(), toSource);
    // The angle to the forward axis cannot tell left from right, so the right axis decides. A
    // source straight to the left is 90 from forward and 180 from right, giving +90; one straight
    // to the right is 90 and 0, giving -90.
    const bool onTheLeft = FlatAngle(camera.right(), toSource) >= 90;
    // Only z is replaced, which keeps any tilt the ring has on the other two axes.
    Vec3 euler = damageRing->object().localEulerAngles();
    euler.z = onTheLeft ? angle : -angle;
    damageRing->object().SetLocalEulerAngles(euler);
}

// ------------------------------------------------------------------ boss bar and arena

void InGameGUI::SetBossHealthBar(std::shared_ptr<Sprite> face, const std::string& bName) {
    bossPanel = World::Get().Find("/_global/Menu Canvas/BossHealth/Panel");
    if (!bossPanel) return;
    bossPanel->SetActive(true);
    if (Object* o = bossPanel->Find("BossFace"); o && o->GetComponent<Image>())
        o->GetComponent<Image>()->sprite = std::move(face);
    if (Object* o = bossPanel->Find("BossName"); o && o->GetComponent<Text>()) o->GetComponent<Text>()->SetText(bName);
    Object* bar = bossPanel->Find("HealthBar");
    // Without a bar this becomes null, which drops the image of an earlier boss and makes
    // UpdateBossHealth do nothing.
    bossHealth = bar ? bar->GetComponent<Image>() : nullptr;
}

void InGameGUI::UpdateBossHealth(float value) {
    if (bossHealth) bossHealth->fillAmount = value;
}

void InGameGUI::HideBossHealthBar() {
    if (bossPanel) bossPanel->SetActive(false);
}

// Collects one slot per child of Messages, in child order. A child without an Animation still
// takes up a slot, but an empty one, which is why ArenaMessage tests them.
void InGameGUI::SetUpArenaLog() {
    messageHolder = World::Get().Find("/_global/Menu Canvas/Messages");
    std::vector<Ref<Animation>> slots;
    if (messageHolder) {
        for (const auto& slot : messageHolder->children()) slots.emplace_back(slot->GetComponent<Animation>());
    }
    mesAnimations = slots;
}

void InGameGUI::SetUpArenaStats() {
    arenaStats = World::Get().Find("/_global/Menu Canvas/ArenaStats");
    Object* stats = arenaStats.get().Get();
    Object* enemies = stats ? stats->Find("Enemies") : nullptr;
    Object* wave = stats ? stats->Find("Wave") : nullptr;
    enemyLeftText = enemies ? enemies->GetComponent<Text>() : nullptr;
    waveText = wave ? wave->GetComponent<Text>() : nullptr;
    Object* banner = World::Get().Find("/_global/Menu Canvas/MessagePanel/WaveMessage");
    waveMessage = banner ? banner->GetComponent<Text>() : nullptr;
    // The animation sits on the banner's parent, not on the text object, so MakeWaveMessage
    // switches the whole panel on through it.
    waveMesAni = banner && banner->parent() ? banner->parent()->GetComponent<Animation>() : nullptr;
}

// Uses the slots in turn. With three slots the messages go to 0, 1 and 2, and the fourth finds
// lastMessage at 3 and wraps to 0.
void InGameGUI::ArenaMessage(const std::string& message) {
    auto& slots = mesAnimations.get();
    if (slots.empty()) return;
    // Tested on use and not on increment, so an index left from a longer slot list is also brought
    // back into range.
    if (lastMessage >= static_cast<int>(slots.size())) lastMessage = 0;
    Animation* current = slots[lastMessage].Get();
    if (current) {
        if (auto* text = current->object().GetComponentInChildren<Text>(true)) text->SetText(message);
    }
    // Hides the current slot along with the rest, so no two banners from this list show at once.
    for (auto& slot : slots) {
        if (slot) slot->object().SetActive(false);
    }
    if (current) {
        current->object().SetActive(true);
        // A slot that comes round again may have its fade already played, so it is rewound before
        // playing.
        current->Rewind(kTextFade);
        current->Play();
    }
    lastMessage = lastMessage + 1;
}

void InGameGUI::MakeWaveMessage(const std::string& mes, int type) {
    Animation* animation = waveMesAni.get().Get();
    if (animation) animation->object().SetActive(true);
    if (Text* text = waveMessage.get().Get()) text->SetText(mes);
    // Type 1 picks the level-up clip and type 0 the wave clip. Other values show the text without
    // starting a clip.
    const char* clip = type == 1 ? kLevelUpClip : type == 0 ? kWaveClip : nullptr;
    if (!clip || !animation) return;
    animation->Rewind(clip);
    animation->CrossFade(clip, 0);
}

// ------------------------------------------------------------------ pointers

std::vector<Ref<ObjectiveScreenPointer>> InGameGUI::PushObjectivePointer(
    const std::vector<Ref<ObjectiveScreenPointer>>& arr, ObjectiveScreenPointer* pushItem) {
    // Builds a new list with the added pointer in front and the old ones behind it in their order.
    std::vector<Ref<ObjectiveScreenPointer>> out;
    out.reserve(arr.size() + 1);
    out.emplace_back(pushItem);
    out.insert(out.end(), arr.begin(), arr.end());
    return out;
}

std::vector<Ref<ObjectiveScreenPointer>> InGameGUI::RemoveItemByIndex(
    const std::vector<Ref<ObjectiveScreenPointer>>& arr, int index) {
    std::vector<Ref<ObjectiveScreenPointer>> out;
    if (arr.size() < 2) return out;
    for (int i = 0; i < static_cast<int>(arr.size()); ++i) {
        if (i != index) out.push_back(arr[i]);
    }
    return out;
}

// The name works as a key within one list: a name already present gets a new target instead of a
// second pointer. Objectives and death markers have separate lists, so they may share a name.
void InGameGUI::AddPointer(std::vector<Ref<ObjectiveScreenPointer>>& list, const char* templatePath,
                           const std::string& pName, Object* target) {
    for (auto& pointer : list) {
        if (pointer && pointer->pointerCode == pName) {
            pointer->SetDestinationTarget(target);
            return;
        }
    }
    Prefab prefab = Prefab::Load(templatePath);
    if (!prefab) {
        Log::Error("Pointer template '{}' is missing", templatePath);
        return;
    }
    Object* made = Instantiate(*prefab);
    auto* pointer = made ? made->GetComponent<ObjectiveScreenPointer>() : nullptr;
    if (!pointer) {
        Log::Error("Pointer template '{}' has no ObjectiveScreenPointer", templatePath);
        return;
    }
    // Pointers live under guiHolder, so they are hidden with the rest of the GUI while the pause
    // menu is open.
    if (guiHolder) made->SetParent(guiHolder.Get(), false);
    pointer->SetDestinationTarget(target);
    pointer->pointerCode = pName;
    // Joins the list only after its target and code are set, so later searches by name can find
    // it.
    list = PushObjectivePointer(list, pointer);
}

// Returns how many pointers are left after a removal. A name that is not found gives 0 as well, so
// 0 alone does not tell the two apart.
int InGameGUI::RemovePointer(std::vector<Ref<ObjectiveScreenPointer>>& list, const std::string& pName) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        ObjectiveScreenPointer* pointer = list[i].Get();
        // Empty references are passed over, as there is no code to compare.
        if (!pointer || pointer->pointerCode != pName) continue;
        Destroy(&pointer->object());
        // Replaces the list being walked; returning straight after keeps the loop from using its
        // index on the new one.
        list = RemoveItemByIndex(list, i);
        return static_cast<int>(list.size());
    }
    return 0;
}

void InGameGUI::CleanPointers(std::vector<Ref<ObjectiveScreenPointer>>& list) {
    for (auto& pointer : list) {
        if (pointer) Destroy(&pointer->object());
    }
    // Dropping the references as well means that AddPointer makes a new pointer when an old name
    // is used again.
    list.clear();
}

void InGameGUI::AddObjectivePointer(const std::string& pName, Object* target) {
    AddPointer(objectivePointers, kObjectivePointerTemplate, pName, target);
}

int InGameGUI::RemoveObjectivePointer(const std::string& pName) { return RemovePointer(objectivePointers, pName); }

void InGameGUI::CleanObjectivePointerArray() { CleanPointers(objectivePointers); }

void InGameGUI::AddDeathMarker(const std::string& pName, Object* target) {
    AddPointer(deathMarkers, kDeathMarkerTemplate, pName, target);
}

int InGameGUI::RemoveDeathMarker(const std::string& pName) { return RemovePointer(deathMarkers, pName); }

void InGameGUI::CleanDeathMarkerArray() { CleanPointers(deathMarkers); }

// ------------------------------------------------------------------ settings

void InGameGUI::SetQualitySettings() {
    StoreAndLoadScreenRes();
    // A frame limit stored by the player wins over the default.
    SetNewFPS(Settings::HasKey("LimFPS") ? Settings::GetInt("LimFPS") : kDefaultFrameRate);
}

void InGameGUI::StoreAndLoadScreenRes() {
    if (Settings::HasKey("OrigSceenWidth")) {
        Settings::GetInt("OrigSceenWidth");
        Settings::GetInt("OrigSceenHeight");
        return;
    }
    // Reached only while no width is stored, so the first recorded size is kept on later runs. The
    // key must be spelled exactly as in the test above, and changing it would orphan stored
    // values.
    Settings::SetInt("OrigSceenWidth", Screen::width());
    Settings::SetInt("OrigSceenHeight", Screen::height());
}

void InGameGUI::SetNewFPS(int framesPerSecond) { Application::SetTargetFrameRate(framesPerSecond); }

void InGameGUI::SetShaderLod(float lod) {
    Log::Info("Shader lod is {}", text::FormatFloat(lod));
    // The cast drops the fraction, while the reflection test below compares the uncut value.
    Shader::SetGlobalMaximumLOD(static_cast<int>(lod));
    // Reflections are switched by a message to the camera object, on from kReflectionShaderLod
    // upwards and off below it.
    if (playerCameraTransform) playerCameraTransform->SendMessage("TurnSSR", Value(lod >= kReflectionShaderLod), true);
}

void InGameGUI::SetDrawDistance(float dist) {
    if (playerCamera) playerCamera->farClipPlane = dist;
    // Ends the fog short of the far clip plane, so distant objects vanish in fog before they are
    // cut off. With a margin of 50, a distance of 400 ends the fog at 350.
    RenderSettings::fogEndDistance = dist - kFogBeforeFarClip;
}

void InGameGUI::SetQualityTo(int level) {
    QualitySettings::SetQualityLevel(level);
    Settings::SetInt("Quality", level);
}

void InGameGUI::TurnTriggerMode(bool val) {
    // Stored before the player is looked up, so the choice is kept even when there is no state
    // machine to apply it to.
    Settings::SetInt("triggermode", val ? 1 : 0);
    PlayerStateMachine* machine = LevelControl::playerStateMachine.get().Get();
    if (!machine) return;
    if (val) {
        machine->FarCameraMode();
        machine->TriggerMode(true);
    } else {
        machine->CloseCameraMode();
        machine->TriggerMode(false);
    }
}

void InGameGUI::TurnYInverse(bool val) {
    Settings::SetInt("invmode", val ? 1 : 0);
    PlayerStateMachine* machine = LevelControl::playerStateMachine.get().Get();
    // The setting is applied as a sign: -1 turns the vertical look around, 1 leaves it as it is.
    if (machine && machine->motion) machine->motion->inverse = val ? -1 : 1;
}

// Copies from the gamepad to the sliders, not back. Without a gamepad the sliders keep what they
// show. OpenMenu calls this so that the settings page starts from the values in force.
void InGameGUI::UpdateValues() {
    if (!vantarGamepad) return;
    if (lookSlider) lookSlider->SetValue(vantarGamepad->viewSensivity);
    if (aimSlider) aimSlider->SetValue(vantarGamepad->aimSensivity);
}

}  // namespace game
