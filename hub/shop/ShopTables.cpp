/*
 * Turns the game's text tables into lines, fields, skins and pictures for the shop. Callers load a
 * table's lines, cut one into fields and pick a field by the indexes in the header. Skins go one
 * level deeper: a line per skin, a column per character, and "*"-separated fields inside the cell.
 * Nothing is cached here, so each call of a loading function asks for its table again.
 */
#include "hub/shop/ShopTables.h"

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "level/common/Table.h"
#include "level/runtime/WeaponLoader.h"

#include <cstdint>

namespace game::shop {

namespace {
constexpr char kFieldSeparator = ':';
constexpr char kSkinColumnSeparator = '\t';
constexpr char kSkinFieldSeparator = '*';
// An offered cell holds five fields; "X" or anything this short offers nothing.
constexpr size_t kNotOffered = 5;
}  // namespace

std::vector<std::string> Lines(const char* path) {
    auto text = table::Load(path);
    return text ? table::Lines(*text) : std::vector<std::string>{};
}

std::vector<std::string> LineFields(const std::vector<std::string>& lines, int index) {
    // Any index outside the table gives an empty list, so callers must be ready for fields that
    // aren't there.
    if (index < 0 || index >= static_cast<int>(lines.size())) return {};
    return table::Cells(lines[index], kFieldSeparator);
}

std::vector<std::string> WeaponLines(int slotId, int charId) {
    auto text = table::Load(WeaponLoader::ListPath(slotId, charId));
    return text ? table::Lines(*text) : std::vector<std::string>{};
}

int Whole(const std::vector<std::string>& fields, int index, const std::string& table) {
    return table::ToWhole(table::CellAt(fields, index), table);
}

std::string SkinCell(const std::vector<std::string>& skinLines, int skinId, int charId) {
    const std::int64_t line = static_cast<std::int64_t>(skinId) + 1;
    if (skinId < 0 || line >= static_cast<std::int64_t>(skinLines.size())) return "";
    if (skinLines[line].size() <= kNotOffered) return "";
    std::string cell = table::CellAt(table::Cells(skinLines[line], kSkinColumnSeparator), charId + 1);
    // The size counts characters: a cell of 5 is refused, one of 6 passes.
    return cell.size() > kNotOffered ? cell : "";
}

std::vector<std::string> SkinFields(const std::string& cell) { return table::Cells(cell, kSkinFieldSeparator); }

ModelSkin SkinLook(int charId, int skinId) {
    std::string cell = SkinCell(Lines(kSkinTable), skinId, charId);
    if (cell.empty()) {
        Log::Warning("{}: skin {} is not offered to character {}", kSkinTable, skinId, charId);
        return {};
    }
    auto fields = SkinFields(cell);
    std::string templatePath = table::CellAt(fields, kSkinTemplate);
    Prefab mesh = Prefab::Load(templatePath);
    // A failed load is only logged; the result still carries the material beside the empty mesh,
    // so callers must check the mesh.
    if (!mesh) Log::Error("{}: skin template \"{}\" can't be loaded", kSkinTable, templatePath);
    return ModelSkin(mesh, table::CellAt(fields, kSkinMaterial));
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    auto sprite = Resources::Load<Sprite>(path);
    if (!sprite) Log::Warning("picture \"{}\" is not found", path);
    return sprite;
}

}  // namespace game::shop
