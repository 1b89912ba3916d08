#pragma once
// What the table checks share: a table file as read, and the report line.
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace game::checks {

struct TableFile {
    std::string path;  // resource path, extensionless: "Settings/Skins"
    std::string name;  // as reported: "Settings/Skins.txt"
    std::string text;
    std::vector<std::string> lines;  // split on "\n"
};

class Report {
public:
    explicit Report(std::vector<std::string>& problems) : problems_(problems) {}
    /// line counts from 0 as the game does; the report counts from 1 as editors do.
    void Add(const TableFile& file, size_t line, const std::string& what);
    void Add(const std::string& file, const std::string& what);

private:
    std::vector<std::string>& problems_;
};

/// Every table below Settings/ (subfolders too) and Languages/, by path.
std::vector<TableFile> ReadTables();
const TableFile* FindTable(const std::vector<TableFile>& tables, std::string_view path);
bool IsLanguageFile(const TableFile& file);
/// Tables whose rows are found by the first line that contains a code, and
/// whose header names the language columns.
bool IsFirstMatchLanguageTable(const TableFile& file);
/// The per-character weapon lists and the weapon load list: no header,
/// "level:nameCode:template:icon:...".
std::vector<const TableFile*> WeaponLists(const std::vector<TableFile>& tables);
/// A cell of a line split on one character ("" past the end).
std::string Field(const std::string& line, char separator, int index);

void CheckLineEndings(const std::vector<TableFile>& tables, Report& report);
void CheckRows(const std::vector<TableFile>& tables, Report& report);
void CheckLanguageColumns(const std::vector<TableFile>& tables, Report& report);
void CheckTranslations(const std::vector<TableFile>& tables, Report& report);
void CheckPaths(const std::vector<TableFile>& tables, Report& report);
void CheckGlyphs(const std::vector<TableFile>& tables, Report& report);

}  // namespace game::checks
