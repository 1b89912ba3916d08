#include "hub/tools/RateUsBlinker.h"

#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"

namespace game {

COMPONENT(RateUsBlinker, Component) {
    FIELD(currentShelterName);
    FIELD(lastMissionToBlink);
    FIELD(lastClearedObjGroup);
    FIELD(rateImg);
    FIELD(blinkTime);
    MESSAGE(StopBlinking);
}

// Content names this marker with a space.
static void DeclareRateUSHider(ClassBuilder<RateUSHider>&) {}
static const ClassRegistrar<RateUSHider, Component> kRateUSHiderRegistrar("RateUS hider", &DeclareRateUSHider);

namespace {
constexpr Color kDimmed{0.3f, 0.3f, 0.3f, 1};
}

void RateUsBlinker::OnStart() {
    const std::string key = currentShelterName + "LastClearedGroup";
    if (Settings::HasKey(key)) lastClearedObjGroup = Settings::GetInt(key);
    if (lastMissionToBlink >= lastClearedObjGroup || Settings::HasKey("GameIsRated")) return;
    // Not reset: the first change may come as soon as a second of the game has passed.
    blinkTimer = Timer{};
    blink = true;
}

void RateUsBlinker::OnFrame() {
    if (!blink || !rateImg) return;
    if (blinkTimer.Seconds() <= blinkTime) return;
    rateImg->color = rateImg->color == Color::White() ? kDimmed : Color::White();
    blinkTimer.Reset();
}

void RateUsBlinker::StopBlinking() {
    blink = false;
    if (rateImg) rateImg->color = Color::White();
}

}  // namespace game
