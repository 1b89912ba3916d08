#include "engine/core/Log.h"

int main() {
    eng::Log::Info("Korvath 2");
    return 0;
}
