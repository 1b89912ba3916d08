#pragma once
// The three web pages the main menu can open: the store's rating page and two
// community pages. They are content ("Settings/ExternalAddresses", lines of
// name=address) and ship empty; a button whose page is empty is hidden.
#include "level/common/Game.h"

#include <string>

namespace game {

struct ExternalAddresses {
    static constexpr const char* kFile = "Settings/ExternalAddresses";

    std::string rating;
    std::string firstCommunity;
    std::string secondCommunity;

    /// Reads the file; a missing file or name leaves that address empty.
    static ExternalAddresses Load();
    /// Opens an http or https address; an empty one does nothing.
    static void Open(const std::string& address);
};

}  // namespace game
