#pragma once
// The cross-checks that `check` runs on every built scene and template: each
// rule looks at the objects of one file and reports "file:line: what is wrong".
#include "tests/playtest/checks/Places.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace playtest::checks {

/// One file's objects as loading built them.
struct CheckedFile {
    const Places& places;
    std::vector<eng::Object*> roots;
    /// A scene's objects can name each other by name; a template's only by path.
    bool scene = false;
    /// Other templates are made from this one, and may complete what it leaves open.
    bool base = false;

    /// Calls `visit` on every object, depth first.
    void ForEachObject(const std::function<void(eng::Object&)>& visit) const;
};

using Problems = std::vector<std::string>;

void CheckClips(const CheckedFile& file, Problems& problems);
void CheckBones(const CheckedFile& file, Problems& problems);
void CheckMessageNames(const CheckedFile& file, Problems& problems);
void CheckSpawnerAlternatives(const CheckedFile& file, Problems& problems);
void CheckLoadingCanvas(const CheckedFile& file, Problems& problems);
void CheckArenaWaves(const CheckedFile& file, Problems& problems);

/// Every rule, in the order they report.
void CheckFile(const CheckedFile& file, Problems& problems);

}  // namespace playtest::checks
