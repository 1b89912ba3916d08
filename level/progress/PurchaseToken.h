#pragma once
#include "level/common/Game.h"

#include <string>

namespace game {

/// Proof of a successful spend. A spend fills it only when it succeeds, and it
/// passes the granting writers until the next spend attempt.
class PurchaseToken {
public:
    std::string token;  // empty until a spend succeeds: never passes
};

}  // namespace game
