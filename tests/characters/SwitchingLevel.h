#pragma once
// The level controller's team switch without its scene start-up, for tests
// that pass control between members at a chosen moment.
#include "level/runtime/LevelControl.h"

namespace member_test {

class SwitchingLevel : public game::LevelControl {
public:
    void OnCreate() override {}
    void OnStart() override {}
};

}  // namespace member_test
