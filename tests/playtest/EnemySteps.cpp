// Route checks on the enemies in the scene, named by their kind:
//     enemy BeatGuy dead == true
//     enemy Bulldozer action == RagePursuiting
//     enemy ShieldMan health < 120
// The enemy checked is the living one of that kind nearest the player's
// camera, or the nearest dead one when none lives.
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/Ubot.h"
#include "enemies/melee/SimpleBot.h"
#include "engine/core/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <optional>

namespace playtest {

namespace {

// Null when the enemy has no such component; both callers check for it.
game::MainDamageReciever* Health(game::ProtoEnemy& bot) { return bot.GetComponent<game::MainDamageReciever>(); }

// Picks in one pass, ranking by alive first and distance second. Returns null when the scene has
// no enemy of the kind.
game::ProtoEnemy* NearestOfKind(const std::string& kind) {
    eng::Camera* camera = game::LevelControl::playerCamera.get().Get();
    // Without a player camera, distances are measured from the world's origin.
    eng::Vec3 from = camera ? camera->object().position() : eng::Vec3(0);
    game::ProtoEnemy* best = nullptr;
    bool bestAlive = false;
    float bestDistance = 0;
    for (game::ProtoEnemy* bot : eng::World::Get().FindObjectsOfType<game::ProtoEnemy>()) {
        if (eng::EnumName(bot->genName) != kind) continue;
        game::MainDamageReciever* health = Health(*bot);
        // An enemy without a health component ranks with the dead.
        bool alive = health && !health->dead;
        float d = glm::distance(bot->object().position(), from);
        // A living enemy replaces a dead one at any distance; otherwise only a nearer one of the
        // same standing wins. With a dead one at 2, then living ones at 10 and 6, the choice moves
        // to 10 and then 6, and a dead one at 1 found later is passed over. Equal distances keep
        // the first found.
        if (!best || (alive && !bestAlive) || (alive == bestAlive && d < bestDistance)) {
            best = bot;
            bestAlive = alive;
            bestDistance = d;
        }
    }
    return best;
}

// Gives the state as text for Compare. Nullopt means the name isn't a known state, while an empty
// string is a real answer: the action of an enemy that is neither a Ubot nor a SimpleBot.
std::optional<std::string> EnemyState(game::ProtoEnemy& bot, const std::string& name) {
    game::MainDamageReciever* health = Health(bot);
    if (name == "dead") return std::string(health && health->dead ? "true" : "false");
    if (name == "health") return eng::text::FormatFloat(health ? health->health : 0);
    if (name == "action") {
        if (auto* gunman = dynamic_cast<game::Ubot*>(&bot)) return gunman->currentAction.Name();
        if (auto* melee = dynamic_cast<game::SimpleBot*>(&bot)) return melee->currentAction.Name();
        return std::string();
    }
    return std::nullopt;
}

void Enemy(const RouteLine& line, RouteContext& context) {
    // enemy KIND STATE OP VALUE
    auto& w = line.words;
    // Guards the indexing up to w[4] below; words after the fifth are ignored.
    if (w.size() < 5) return context.Fail(line, "enemy KIND STATE OP VALUE");
    game::ProtoEnemy* bot = NearestOfKind(w[1]);
    if (!bot) return context.Fail(line, "no enemy of kind '" + w[1] + "'");
    auto actual = EnemyState(*bot, w[2]);
    if (!actual) return context.Fail(line, "'" + w[2] + "' is not dead, health or action");
    // Compare also returns false when the values can't be compared, as in `action < 3` with an
    // action name that is no number; `known` picks the message that fits.
    bool known = false;
    if (!Compare(*actual, w[3], w[4], known))
        context.Fail(line, known ? "the " + w[1] + "'s " + w[2] + " is " + *actual + ", expected " + w[3] + " " + w[4]
                                 : "can't compare '" + *actual + "' " + w[3] + " '" + w[4] + "'");
}

}  // namespace

KV_ROUTE_STEP(Enemy, "enemy", Enemy);

}  // namespace playtest
