// The health pack by the route's input kind: the heal key, the pad's Y
// button or a tap on the health button of the HUD.
//
//     heal
#include "engine/input/ControllerLayout.h"
#include "engine/input/KeyCode.h"
#include "tests/playtest/Controls.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

constexpr const char* kHealthButton = "/_global/GuiCanvas/OnScreen/HealthButton";

void Heal(const RouteLine& line, RouteContext& context) {
    if (line.words.size() != 1) return context.Fail(line, "heal");
    PressWithInput(eng::KeyCode::H, eng::controller::kButtonY, kHealthButton, line, context);
}

}  // namespace

KV_ROUTE_STEP(Heal, "heal", Heal);

}  // namespace playtest
