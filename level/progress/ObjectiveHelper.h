#pragma once
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The hub's objective catalogue "Settings/<hub>ObjectivesDescription": per
/// objective code its picture, team size, required members, scene and one
/// description per language. Each call reads one cell of the table afresh.
class ObjectiveHelper : public Component {
public:
    static constexpr const char* kDefaultPicture = "Textures/MissionPics/DEFAULTMISSION";

    static std::string TablePath(const std::string& fileName);

    static std::string GetDescription(const std::string& fileName, const std::string& code);
    static std::string GetEnglishDescription(const std::string& fileName, const std::string& code);
    /// The picture path that loads: the row's own, else the default picture,
    /// else "" when neither exists.
    static std::string GetPicturePath(const std::string& fileName, const std::string& code);
    static std::shared_ptr<Sprite> GetPicture(const std::string& fileName, const std::string& code) {
        std::string path = GetPicturePath(fileName, code);
        return path.empty() ? nullptr : Resources::Load<Sprite>(path);
    }
    static int GetCharCount(const std::string& fileName, const std::string& code);
    /// None when the first id is 0, otherwise every id in order.
    static std::optional<std::vector<int>> GetForcedMembers(const std::string& fileName, const std::string& code);
    static std::string GetLevelToLoad(const std::string& fileName, const std::string& code);
};

}  // namespace game
