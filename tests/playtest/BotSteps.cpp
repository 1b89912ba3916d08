// Checks on a member under the team AI: whether it takes up a step of its
// own within the time given (a weapon or movement step by its name, or
// "Healing" for a self-heal: the run back that follows replaces the heal step
// at once, so the flag of the running heal counts too), and the weapon slot
// it chose.
//
//     bot /Member2 does StabbingAction within 6
//     bot /Member1 does Healing within 4
//     bot /Member2 holds 2
#include "characters/ai/CharacterAI.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

std::string Where(eng::Vec3 p) {
    return eng::text::FormatFloat(p.x) + " " + eng::text::FormatFloat(p.y) + " " + eng::text::FormatFloat(p.z);
}

bool Doing(const game::CharacterAI& ai, const std::string& step) {
    if (step == "Healing" && ai.healing) return true;
    return ai.weaponAction.Name() == step || ai.movementAction.Name() == step;
}

void Holds(const RouteLine& line, RouteContext& context, const game::CharacterAI& ai) {
    float slot = 0;
    auto* weapons = ai.object().GetComponent<game::WeaponController>();
    if (line.words.size() != 4 || !eng::text::ParseFloat(line.words[3], slot) || !weapons)
        return context.Fail(line, "bot PATH holds SLOT");
    if (weapons->currentWeapon != static_cast<int>(slot))
        context.Fail(line, line.words[1] + " holds slot " + std::to_string(weapons->currentWeapon));
}

void Bot(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    eng::Object* found = w.size() > 1 ? FindObject(w[1]) : nullptr;
    auto* holder = found ? found->GetComponent<game::CharacterAI>() : nullptr;
    if (holder && w.size() > 2 && w[2] == "holds") return Holds(line, context, *holder);
    float seconds = 0;
    if (w.size() != 6 || w[2] != "does" || w[4] != "within" || !eng::text::ParseFloat(w[5], seconds))
        return context.Fail(line, "bot PATH does STEP within SECONDS");
    eng::Object* member = FindObject(w[1]);
    auto* ai = member ? member->GetComponent<game::CharacterAI>() : nullptr;
    if (!ai) return context.Fail(line, "no member with a team AI at '" + w[1] + "'");
    double until = eng::Time::time + seconds;
    while (!Doing(*ai, w[3])) {
        if (eng::Time::time > until)
            return context.Fail(line, w[1] + " never took up " + w[3] + " in " + w[5] + " s; its steps are " +
                                          ai->weaponAction.Name() + " and " + ai->movementAction.Name() + ", at " +
                                          Where(member->position()));
        context.driver.Frames(1);
    }
}

}  // namespace

KV_ROUTE_STEP(Bot, "bot", Bot);

}  // namespace playtest
