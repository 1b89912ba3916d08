#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <array>
#include <string>

namespace eng {
class Dropdown;
}

namespace game {

/// The language dropdown of the settings panels. Its options are the language
/// names, in the order of kLanguages; a pick writes "Language" and reloads the
/// scene, except in the first second, when it is only the widget's own start.
class LangSet : public Component {
public:
    static constexpr std::array<const char*, 5> kLanguages{"English", "Russian", "Brazilian", "Japanese", "Turkish"};
    /// Picks sooner than this after the creation step come from the widget itself.
    static constexpr float kSettleSeconds = 1;

    Ref<Dropdown> ddwn;
    Timer setTimer;

    void OnCreate() override;
    virtual void SetNewLang(int option);
};

/// The first-run language dropdown: a pick writes "Language" and reloads the
/// scene, which then starts as a normal menu.
class LangSetFirst : public Component {
public:
    Ref<Dropdown> ddwn;

    void OnCreate() override;
    virtual void SetNewLang(int option);
};

/// The difficulty dropdown: 0 easy, 1 normal, 2 hard.
class DifficultySet : public Component {
public:
    static constexpr int kNormal = 1;
    Ref<Dropdown> ddwn;

    void OnCreate() override;
    virtual void SetNewDiff(int difficulty);
};

/// Stores "Language" = the text of a dropdown's option and reloads the scene.
void StoreLanguageAndReload(Dropdown* dropdown, int option);

}  // namespace game
