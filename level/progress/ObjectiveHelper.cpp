/*
 * Looks objectives up in a tab-separated table. RowCell finds the row of a code and returns one
 * cell as text, which the picture, team size, forced member and scene calls then interpret;
 * descriptions go through the language lookup of the table helpers instead. No state is kept
 * between calls, so they can come in any order.
 */
#include "level/progress/ObjectiveHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/common/Language.h"
#include "level/common/Table.h"

namespace game {

COMPONENT(ObjectiveHelper, Component) {}

namespace {

constexpr int kPictureCell = 1, kTeamSizeCell = 2, kForcedCell = 3, kSceneCell = 4;
constexpr char kCellSeparator = '\t';
constexpr char kIdSeparator = ',';

// One cell of the code's row: the first line that contains the code, the header when none does.
std::string RowCell(const std::string& fileName, const std::string& code, int cell) {
    std::string path = ObjectiveHelper::TablePath(fileName);
    auto text = table::Load(path);
    if (!text) {
        Log::Error("{} is missing", path);
        return "";
    }
    // The code may match anywhere in a line, so a code that is part of another, as M1 is of M10,
    // needs its row first.
    auto lines = table::Lines(*text);
    int row = table::FirstContaining(lines, code);
    return table::CellAt(table::Cells(lines[row == table::kNone ? 0 : row], kCellSeparator), cell);
}

bool PictureExists(const std::string& path) { return Resources::FindFile(path, Sprite::kExtensions).has_value(); }

}  // namespace

std::string ObjectiveHelper::TablePath(const std::string& fileName) {
    return "Settings/" + fileName + "ObjectivesDescription";
}

// English stands in when the stored language yields no text; if that is empty too, the caller gets
// an empty string.
std::string ObjectiveHelper::GetDescription(const std::string& fileName, const std::string& code) {
    std::string description = table::FirstMatchText(TablePath(fileName), code, language::Stored());
    return description.empty() ? GetEnglishDescription(fileName, code) : description;
}

std::string ObjectiveHelper::GetEnglishDescription(const std::string& fileName, const std::string& code) {
    return table::FirstMatchText(TablePath(fileName), code, language::kEnglish);
}

std::string ObjectiveHelper::GetPicturePath(const std::string& fileName, const std::string& code) {
    std::string own = RowCell(fileName, code, kPictureCell);
    // A path in the table is not enough: with no file behind it, the default picture is tried.
    if (!own.empty() && PictureExists(own)) return own;
    return PictureExists(kDefaultPicture) ? kDefaultPicture : "";
}

int ObjectiveHelper::GetCharCount(const std::string& fileName, const std::string& code) {
    return table::ToWhole(RowCell(fileName, code, kTeamSizeCell), TablePath(fileName));
}

std::optional<std::vector<int>> ObjectiveHelper::GetForcedMembers(const std::string& fileName,
                                                                  const std::string& code) {
    std::string context = TablePath(fileName);
    std::vector<int> ids;
    for (auto& cell : table::Cells(RowCell(fileName, code, kForcedCell), kIdSeparator))
        ids.push_back(table::ToWhole(cell, context));
    // Only the first id is tested: "3,1" gives 3 and 1, while "0" and "0,2" both give none. The
    // call to front() needs Cells to yield at least one cell.
    if (ids.front() == 0) return std::nullopt;
    return ids;
}

std::string ObjectiveHelper::GetLevelToLoad(const std::string& fileName, const std::string& code) {
    return RowCell(fileName, code, kSceneCell);
}

}  // namespace game
