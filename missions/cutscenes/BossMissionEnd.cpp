/*
 * MakeAction plays the named film and books LL, which calls the next link after kChainDelay.
 */
#include "missions/cutscenes/BossMissionEnd.h"

#include "engine/scene/Reflection.h"
#include "engine/video/Video.h"
#include "missions/cutscenes/VideoCutscene.h"

namespace game {

COMPONENT(BossMissionEnd, ProtoMissionTrigger) {
    FIELD(cutsceneName);
    FIELD(activateMissionTrigger);
    MESSAGE(MakeAction);
    MESSAGE(LL);
}

void BossMissionEnd::MakeAction() {
    if (!cutsceneName.empty()) eng::Video::PlayFullScreen(cutsceneName + VideoCutscene::kVideoExtension);
    // Booked with or without a film, so an empty cutsceneName does not break the chain.
    CallAfter(kChainDelay, ACTION(LL));
}

void BossMissionEnd::LL() {
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
