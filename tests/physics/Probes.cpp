/*
 * Registers the contact-recording component for reflection, with an empty body.
 */
#include "engine/scene/Reflection.h"
#include "tests/physics/PhysicsScene.h"

using physics_tests::ContactLog;
COMPONENT(ContactLog, eng::Component) {}
