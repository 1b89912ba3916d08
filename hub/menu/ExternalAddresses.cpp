/*
 * Turns a text resource of name=address lines into three strings, and hands a non-empty one to the
 * application to open.
 */
#include "hub/menu/ExternalAddresses.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

namespace game {

ExternalAddresses ExternalAddresses::Load() {
    ExternalAddresses out;
    auto file = Resources::LoadText(kFile);
    if (!file) return out;
    for (const std::string& line : text::Split(*file, '\n')) {
        // The first '=' splits the line, so an address may hold more of them: "rating=a?b=c" gives
        // "a?b=c".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        const std::string address = line.substr(equals + 1);
        // Names must match exactly, and a repeated name keeps its last address.
        if (name == "rating") out.rating = address;
        if (name == "community1") out.firstCommunity = address;
        if (name == "community2") out.secondCommunity = address;
    }
    return out;
}

void ExternalAddresses::Open(const std::string& address) {
    if (address.empty()) return;
    // Only http and https leave the game; anything else is refused and logged there.
    Application::OpenAddress(address);
}

}  // namespace game
