/*
 * Reaches a mission control by message name instead of by type. Bind must succeed first: until
 * then EndMission and NextObjectivePoint do nothing.
 */
#include "missions/flow/MissionControlLink.h"

#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

namespace {
constexpr const char* kAdvanceMessage = "NextObjectivePoint";
}

bool MissionControlLink::Bind(Object* root) {
    // Cleared first, so a failed bind leaves the link empty and not on an earlier owner.
    owner_.Reset();
    if (!root) return false;
    for (auto& component : root->components()) {
        // Looks up the component's runtime class; one without class information is passed over.
        const ClassInfo* info = Reflection::ClassOf(typeid(*component));
        if (info && info->FindMessage(kAdvanceMessage)) {
            owner_ = root;
            return true;
        }
    }
    return false;
}

void MissionControlLink::EndMission() {
    if (owner_) owner_->SendMessage("EndMission", {}, true);
}

void MissionControlLink::NextObjectivePoint(int objId) {
    if (owner_) owner_->SendMessage(kAdvanceMessage, objId, true);
}

void MissionControlLink::RemoveMarkerByName(const std::string& markerName, Object* toActivate) {
    InGameGUI* gui = LevelControl::gameGui.get().Get();
    // With two pointers left the call ends here; with none left the objective advances. A missing
    // interface counts as none left, so the mission does not stall.
    const int left = gui ? gui->RemoveObjectivePointer(markerName) : 0;
    if (left > 0) return;
    if (toActivate) toActivate->SetActive(true);
    NextObjectivePoint(0);
}

}  // namespace game
