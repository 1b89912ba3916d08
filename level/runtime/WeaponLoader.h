#pragma once
#include "engine/resources/Resources.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "level/common/Game.h"
#include "level/progress/ModelSkin.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Turns weapon ids into weapon objects. A character's list for a bank is
/// "Settings/Weapons/<name><charId>", name being line bank of
/// "Settings/Weapons/WeaponListNames" (character 0's list when it has none of
/// its own); a weapon id is a line of it, "level:nameCode:template:...".
/// "Settings/WeaponLoadInfo" lists the droppable guns by their own id.
class WeaponLoader : public Component {
public:
    static constexpr const char* kListNames = "Settings/Weapons/WeaponListNames";
    static constexpr const char* kListFolder = "Settings/Weapons/";
    static constexpr const char* kLoadInfo = "Settings/WeaponLoadInfo";

    /// Makes "Settings/WeaponLoadInfo" the current list (read once a run).
    static void LoadWeaponFile();
    /// Makes the character's list for the bank the current list, read afresh.
    static void LoadWeaponFile(int slotId, int charId);
    /// The path of the list that serves the character for the bank.
    static std::string ListPath(int slotId, int charId);

    /// A copy of a weapon template at the origin, named as the template; the
    /// caller parents and sets it up. nullptr (logged) for a bad id or template.
    static Object* GetWeaponById(int id);
    static Object* GetCharacterWeaponById(int id, int slotId, int charId);
    /// The look of melee weapon id: its template's own mesh and material.
    static ModelSkin GetMeleeSkin(int id, int charId);

    static inline ClassWide<std::shared_ptr<TextAsset>> setFile{};
    static inline ClassWide<std::vector<std::string>> setList{};

private:
    static inline ClassWide<std::shared_ptr<TextAsset>> loadInfoFile{};
    static void SetCurrent(std::shared_ptr<TextAsset> file);
    static Prefab TemplateOf(int id);
    static Object* InstantiateCurrent(int id);
};

}  // namespace game
