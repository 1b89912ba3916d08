/*
 * Walks each root's tree, a parent before its children and null roots passed over, and runs the
 * rules one after another on the same file. They all append to one list, so the call order sets
 * the report order.
 */
#include "tests/playtest/checks/Rules.h"

#include "engine/scene/Object.h"

namespace playtest::checks {

namespace {
void Visit(eng::Object& object, const std::function<void(eng::Object&)>& visit) {
    visit(object);
    for (auto& child : object.children()) Visit(*child, visit);
}
}  // namespace

void CheckedFile::ForEachObject(const std::function<void(eng::Object&)>& visit) const {
    for (eng::Object* root : roots)
        if (root) Visit(*root, visit);
}

void CheckFile(const CheckedFile& file, Problems& problems) {
    CheckClips(file, problems);
    CheckBones(file, problems);
    CheckMessageNames(file, problems);
    CheckSpawnerAlternatives(file, problems);
    CheckLoadingCanvas(file, problems);
    CheckArenaWaves(file, problems);
}

}  // namespace playtest::checks
