/*
 * Opens the recorder's methods to messages by name, and defines Hit, which can also switch off the
 * player in the middle of its events.
 */
#include "engine/animation/Animation.h"
#include "tests/animation/AnimationFixture.h"

namespace testing_support {

COMPONENT(EventLog, eng::Component) {
    MESSAGE(Step);
    MESSAGE(Hit);
    MESSAGE(Ping);
    MESSAGE(InjectHealthPack);
}

void EventLog::Hit(float amount) {
    // Four characters are kept: 0.5 prints as "0.500000" and is logged as "0.50".
    calls.push_back("Hit " + std::to_string(amount).substr(0, 4));
    if (disablePlayerOnHit) GetComponent<eng::Animation>()->SetEnabled(false);
}

}  // namespace testing_support
