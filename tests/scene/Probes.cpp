/*
 * Holds the shared journal and registers the probe components with the engine's reflection, so
 * that scene files can fill their fields and messages can reach them by name.
 */
#include "tests/scene/Probes.h"

#include "engine/scene/Reflection.h"

namespace probes {

std::vector<std::string>& Journal() {
    // Built on the first call, so it exists whichever source file asks first. The reference lets
    // tests empty it.
    static std::vector<std::string> journal;
    return journal;
}

COMPONENT(Recorder, eng::Component) {
    FIELD(label);
    MESSAGE(Hit);
    MESSAGE(HitWith);
    MESSAGE(Tick);
}

COMPONENT(LoudRecorder, Recorder) {}

COMPONENT(EarlyBird, Recorder) {
    // Lower numbers run first, and a class that sets none falls between -10 and 10.
    CREATE_ORDER(-10);
    START_ORDER(-10);
}

COMPONENT(LateBird, Recorder) {
    CREATE_ORDER(10);
    START_ORDER(10);
}

RECORD(Payload) {
    FIELD(amount);
    FIELD(code);
}

COMPONENT(Holder, eng::Component) {
    FIELD(speed);
    FIELD(count);
    FIELD(flag);
    FIELD(text);
    FIELD(offset);
    FIELD(mood);
    FIELD(target);
    FIELD(recorder);
    FIELD(points);
    FIELD(payloads);
    FIELD(spawn);
    FIELD(tint);
    FIELD(area);
    FIELD(fade);
}

}  // namespace probes
