/*
 * Looks up weapon ids as line numbers in a text list and loads the template that line names. One
 * list at a time is current, shared by the whole class: a LoadWeaponFile overload chooses it, then
 * TemplateOf reads it. The weapon and melee lookups each select their own list first, so they also
 * change what is current for other callers.
 */
#include "level/runtime/WeaponLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/common/Table.h"

namespace game {

COMPONENT(WeaponLoader, Component) {}

namespace {

constexpr int kTemplateField = 2;
constexpr char kFieldSeparator = ':';

std::shared_ptr<TextAsset> LoadList(const std::string& path) {
    auto file = Resources::Load<TextAsset>(path);
    if (!file) Log::Error("Weapon list {} is missing", path);
    return file;
}

}  // namespace

void WeaponLoader::SetCurrent(std::shared_ptr<TextAsset> file) {
    // The text is split before the pointer is moved away; a null file leaves an empty list, so no
    // earlier list's lines linger.
    setList = file ? table::Lines(file->text) : std::vector<std::string>{};
    setFile = std::move(file);
}

void WeaponLoader::LoadWeaponFile() {
    // A failed load leaves this null, so the next call tries again.
    if (!loadInfoFile.get()) loadInfoFile = LoadList(kLoadInfo);
    SetCurrent(loadInfoFile);
}

std::string WeaponLoader::ListPath(int slotId, int charId) {
    auto names = table::Load(kListNames);
    if (!names) {
        Log::Error("{} is missing", kListNames);
        return "";
    }
    std::string name = table::CellAt(table::Lines(*names), slotId);
    if (name.empty()) {
        Log::Error("{} names no list for bank {}", kListNames, slotId);
        return "";
    }
    std::string base = std::string(kListFolder) + name;
    std::string own = base + std::to_string(charId);
    // For character 3 and name "N" this is "Settings/Weapons/N3" if that file exists, else
    // "Settings/Weapons/N0", whose existence is not checked here.
    return Resources::FindFile(own, TextAsset::kExtensions) ? own : base + "0";
}

void WeaponLoader::LoadWeaponFile(int slotId, int charId) {
    std::string path = ListPath(slotId, charId);
    // An empty path was already logged by ListPath; it clears the current list.
    SetCurrent(path.empty() ? nullptr : LoadList(path));
}

Prefab WeaponLoader::TemplateOf(int id) {
    std::string source = setFile.get() ? setFile.get()->path : "no weapon list";
    std::string line = table::CellAt(setList.get(), id);
    // Cells count from 0: "1:a:P:x" gives "P".
    std::string path = table::CellAt(table::Cells(line, kFieldSeparator), kTemplateField);
    if (path.empty()) {
        Log::Error("{} has no weapon template on line {}", source, id);
        return {};
    }
    Prefab prefab = Prefab::Load(path);
    if (!prefab) Log::Error("Weapon template {} ({} line {}) can't be loaded", path, source, id);
    return prefab;
}

Object* WeaponLoader::InstantiateCurrent(int id) {
    Prefab prefab = TemplateOf(id);
    if (!prefab) return nullptr;
    Object* weapon = World::Get().Instantiate(*prefab, Vec3(0), Quat(1, 0, 0, 0));
    weapon->name = prefab->name;
    return weapon;
}

Object* WeaponLoader::GetWeaponById(int id) {
    LoadWeaponFile();
    return InstantiateCurrent(id);
}

Object* WeaponLoader::GetCharacterWeaponById(int id, int slotId, int charId) {
    LoadWeaponFile(slotId, charId);
    return InstantiateCurrent(id);
}

ModelSkin WeaponLoader::GetMeleeSkin(int id, int charId) {
    constexpr int kMeleeBank = 0;
    LoadWeaponFile(kMeleeBank, charId);
    // The material is the template renderer's own, so no path is named.
    return ModelSkin(TemplateOf(id), "");
}

}  // namespace game
