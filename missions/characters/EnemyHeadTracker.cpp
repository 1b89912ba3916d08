#include "missions/characters/EnemyHeadTracker.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/characters/HeadTracking.h"

namespace game {

COMPONENT(EnemyHeadTracker, Component) { FIELD(head); }

void EnemyHeadTracker::OnCreate() {
    headTarget = HeadTracking::FindTarget();
    if (head) lastHeadRotation = head->rotation();
}

void EnemyHeadTracker::OnLateFrame() {
    if (!headTarget) {
        // The player may come later (a respawn): look again for the next step.
        headTarget = HeadTracking::FindTarget();
        return;
    }
    HeadTracking::Track(object(), head, headTarget, lastHeadRotation, headAngle, HeadTracking::kGuard, Time::delta);
}

}  // namespace game
