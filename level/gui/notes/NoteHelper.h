#pragma once
#include "engine/graphics/Texture.h"
#include "level/common/Game.h"

#include <memory>
#include <string>

namespace game {

/// Where mission objects send SMS and picture messages; the list itself is
/// the in-game GUI's.
class NoteHelper {
public:
    static void AddSMS(const std::string& code);
    static void AddMMS(const std::string& code, std::shared_ptr<Sprite> pic);
    static void RemoveNote(const std::string& code);
    static void RemoveAllNotes();
};

}  // namespace game
