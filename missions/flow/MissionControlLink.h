#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// The mission control on the root of a trigger's hierarchy, reached by its
/// messages, so that objective triggers need nothing of it but its answers.
class MissionControlLink {
public:
    /// Finds the component on `root` that answers "NextObjectivePoint"; false when none does.
    bool Bind(Object* root);
    explicit operator bool() const { return static_cast<bool>(owner_); }

    void EndMission();
    void NextObjectivePoint(int objId);
    /// One marker of the current point is done: when no pointer of the
    /// objective is left, `toActivate` is activated and the objective moves on.
    void RemoveMarkerByName(const std::string& markerName, Object* toActivate);

private:
    Ref<Object> owner_;
};

}  // namespace game
