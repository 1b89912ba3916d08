/*
 * Three settings widgets that connect a dropdown to a stored setting. Each fetches its Dropdown in
 * OnCreate. Both language widgets send a pick through StoreLanguageAndReload, which saves the
 * option's text and reloads the active scene, while difficulty is saved as a plain number without
 * a reload.
 */
#include "hub/options/LanguageOptions.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "hub/options/StoredOption.h"

namespace game {

COMPONENT(LangSet, Component) {
    FIELD(ddwn);
    MESSAGE(SetNewLang);
}

COMPONENT(LangSetFirst, Component) {
    FIELD(ddwn);
    MESSAGE(SetNewLang);
}

COMPONENT(DifficultySet, Component) {
    FIELD(ddwn);
    MESSAGE(SetNewDiff);
}

void StoreLanguageAndReload(Dropdown* dropdown, int option) {
    if (!dropdown || option < 0 || option >= static_cast<int>(dropdown->options.size())) return;
    // The text is stored, not the index, so LangSet::OnCreate finds it again only if the
    // dropdown's texts are spelled exactly as in kLanguages.
    Settings::SetString("Language", dropdown->options[static_cast<size_t>(option)].text);
    World::Get().LoadScene(World::Get().activeSceneName());
}

void LangSet::OnCreate() {
    ddwn = object().GetComponent<Dropdown>();
    // Restarted before any SetValue below, so that a SetNewLang raised by it falls inside the
    // settle time and can't set off a reload.
    setTimer.Reset();
    if (!ddwn) return;
    if (!Settings::HasKey("Language")) return ddwn->SetValue(0);
    const std::string stored = Settings::GetString("Language");
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (stored == kLanguages[i]) ddwn->SetValue(static_cast<int>(i));
}

void LangSet::SetNewLang(int option) {
    if (setTimer.Seconds() <= kSettleSeconds) return;
    StoreLanguageAndReload(ddwn.Get(), option);
}

void LangSetFirst::OnCreate() { ddwn = object().GetComponent<Dropdown>(); }

void LangSetFirst::SetNewLang(int option) { StoreLanguageAndReload(ddwn.Get(), option); }

void DifficultySet::OnCreate() {
    ddwn = object().GetComponent<Dropdown>();
    if (ddwn) ddwn->SetValue(option::ReadInt("Difficulty", kNormal));
}

void DifficultySet::SetNewDiff(int difficulty) { Settings::SetInt("Difficulty", difficulty); }

}  // namespace game
