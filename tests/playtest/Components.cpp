#include "engine/scene/Reflection.h"
#include "tests/playtest/Commands.h"

#include <cstdio>

namespace playtest {

int ListComponents() {
    for (const eng::ClassInfo* info : eng::Reflection::AllClasses()) std::printf("%s\n", info->name.c_str());
    return 0;
}

}  // namespace playtest
