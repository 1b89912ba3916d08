#pragma once
// Scene and template files. A scene is a YAML list of objects; a template is
// one object. An object names its template (if any), pose, tag, layer,
// activity, children and components with their fields:
//
//     - name: Gate lever
//       template: Prefabs/Level/Lever
//       position: [12, 0, 4.5]
//       LeverAction: {activateMissionTrigger: ../Gate delay}
//
// Mistakes are reported as "file:line: what is wrong" and the rest still loads.
#include "engine/scene/FieldType.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;

namespace SceneFiles {

/// Makes World::LoadScene read "Scenes/<name>".
void Install(World& world);

/// Builds a scene into the world without running any step; the errors found
/// go to the log and, when given, into `errors`.
bool Build(World& world, const std::string& sceneName, std::vector<std::string>* errors = nullptr);

/// Reads one template file into an inert tree.
std::unique_ptr<Object> ReadTemplate(std::string_view text, const std::string& fileName, ReadContext& context);

/// Reads YAML text as a scene into the world (for tests and the checker).
bool BuildFromText(World& world, std::string_view text, const std::string& fileName, ReadContext& context);

}  // namespace SceneFiles
}  // namespace eng
