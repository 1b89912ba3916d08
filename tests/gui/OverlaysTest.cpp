// What lies over the game picture: the blood and heal flashes, the damage
// ring, the boss bar and the arena messages and banner.
#include "engine/animation/Animation.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/gui/GuiFixture.h"

#include <cmath>
#include <memory>

using namespace eng;
using namespace game;

namespace {

// Starts each overlay through the GUI, by direct call, by message or by static function, lets game
// time run where the effect needs it, and reads alpha, turn, fill or clip back from the scene. The
// flashes and the ring keep an updating flag beside their alpha, and both have to end together.
// Most state goes with the level that each test loads, but the arena messages' slot counter is
// static and has to be reset by hand.
class OverlaysTest : public gui_test::GuiTest {
protected:
    Image* Blood() { return ImageAt("/_global/GuiCanvas/OnScreen/Blood"); }
    Object* Ring() { return At("/_global/GuiCanvas/OnScreen/DamageRing"); }

    /// The ring's turn about the screen's z axis, in (-180, 180].
    float RingTurn() {
        // Equivalent turns are folded into one range so that signed values can be compared: 270
        // becomes -90. fmod keeps the sign of its input, so both corrections are needed: -270
        // becomes 90, and -180 becomes 180.
        float z = std::fmod(Ring()->localEulerAngles().z, 360.0f);
        if (z > 180) z -= 360;
        if (z <= -180) z += 360;
        return z;
    }
};

TEST_F(OverlaysTest, BloodFadesInAboutOnePointEightSecondsAndHoldsWhileLocked) {
    LoadLevel();
    gui->ShowScreenBlood();
    EXPECT_FLOAT_EQ(Blood()->color.a, 1);
    EXPECT_FLOAT_EQ(Blood()->color.r, 1);  // only the alpha changes
    GameSeconds(1.7f);
    // Alpha falls by half a unit a second: 1 - 0.5 * 1.7 = 0.15. At 1.9 s that would still leave
    // 0.05, yet the next alpha check wants exactly 0, because the flash is cut off at a threshold
    // above that.
    EXPECT_NEAR(Blood()->color.a, 0.15f, 0.02f);
    EXPECT_TRUE(gui->screenBloodIsUpdating);
    GameSeconds(0.2f);
    EXPECT_EQ(Blood()->color.a, 0);
    EXPECT_FALSE(gui->screenBloodIsUpdating);

    // Critical health holds the flash where it is; a new flash restarts from full.
    gui->ShowScreenBlood();
    GameSeconds(0.5f);
    // The lock suspends the fade without ending it. Alpha stays at about 0.75 for the locked
    // second and then goes on falling from there, with no new call to show the flash.
    gui->lockScreenBlood = true;
    const float held = Blood()->color.a;
    GameSeconds(1);
    EXPECT_FLOAT_EQ(Blood()->color.a, held);
    gui->lockScreenBlood = false;
    GameSeconds(2);
    EXPECT_EQ(Blood()->color.a, 0);
}

TEST_F(OverlaysTest, HealFlashFadesToItsLowerThreshold) {
    LoadLevel();
    Image* heal = world().CreateObject("Heal")->AddComponent<Image>();
    // The flash works on whatever Image this field points to, so a bare object is enough.
    gui->screenHealGui = heal;
    gui->ShowScreenHeal();
    GameSeconds(1.9f);
    EXPECT_GT(heal->color.a, 0);  // 0.05 is still above 0.01
    EXPECT_TRUE(gui->screenHealIsUpdating);
    // The rate is the blood's, 1 - 0.5 * 1.9 = 0.05, but the lower threshold keeps this flash
    // going where the blood is already off.
    GameSeconds(0.1f);
    EXPECT_EQ(heal->color.a, 0);
    EXPECT_FALSE(gui->screenHealIsUpdating);
}

TEST_F(OverlaysTest, DamageRingPointsToTheShooterAndFadesOut) {
    LoadLevel();
    // Away from the origin, a turn worked out from the shooter's world position instead of the
    // offset from the camera would come out wrong.
    At("/PlayerCamera")->SetPosition({2, 1.5f, 3});
    struct Case {
        Vec3 offset;
        float turn;
    };
    // The camera looks along +z with +x to its right.
    const Case cases[] = {{{0, 4, -10}, 180}, {{10, -1, 0}, -90}, {{-10, 0, 0}, 90}, {{5, 0, 5}, -45}};
    for (const Case& c : cases) {
        gui->ShowDamageRing(At("/PlayerCamera")->position() + c.offset);
        world().Frame(0.02f);
        // 180 and -180 are the same turn and rounding may land on either, so the half turn is
        // compared by size alone and the sign is checked only for the others.
        EXPECT_NEAR(std::abs(RingTurn()), std::abs(c.turn), 0.1f) << c.offset.x << "," << c.offset.z;
        if (std::abs(c.turn) < 179) {
            EXPECT_NEAR(RingTurn(), c.turn, 0.1f) << c.offset.x << "," << c.offset.z;
        }
    }
    Image* ring = Ring()->GetComponent<Image>();
    GameSeconds(1);
    // Each hit sets the ring back to full, so this counts from the last one. The 0.02 s frame
    // after it costs another 0.01 of alpha, which the tolerance takes up.
    EXPECT_NEAR(ring->color.a, 0.5f, 0.03f);
    GameSeconds(1.05f);
    EXPECT_EQ(ring->color.a, 0);
    EXPECT_FALSE(gui->updateDamageRing);
}

TEST_F(OverlaysTest, BossBarShowsFaceNameAndFillAndHides) {
    LoadLevel();
    gui->HideBossHealthBar();  // no boss yet: nothing happens
    EXPECT_FALSE(Active("/_global/Menu Canvas/BossHealth/Panel"));

    auto face = std::make_shared<Sprite>();
    gui->SetBossHealthBar(face, "Grathul");
    EXPECT_TRUE(Active("/_global/Menu Canvas/BossHealth/Panel"));
    EXPECT_EQ(ImageAt("/_global/Menu Canvas/BossHealth/Panel/BossFace")->sprite, face);
    EXPECT_EQ(TextAt("/_global/Menu Canvas/BossHealth/Panel/BossName")->text, "Grathul");
    gui->UpdateBossHealth(0.4f);
    EXPECT_FLOAT_EQ(ImageAt("/_global/Menu Canvas/BossHealth/Panel/HealthBar")->fillAmount, 0.4f);
    // This path finds the method by name at run time, so the direct call above does not cover it.
    At("/_global")->SendMessage("UpdateBossHealth", Value(0.25f), true);  // boxed, as a boss sends it
    EXPECT_FLOAT_EQ(ImageAt("/_global/Menu Canvas/BossHealth/Panel/HealthBar")->fillAmount, 0.25f);
    At("/_global")->SendMessage("HideBossHealthBar", Value(), true);
    EXPECT_FALSE(Active("/_global/Menu Canvas/BossHealth/Panel"));
}

TEST_F(OverlaysTest, ArenaMessagesUseTheSlotsRoundRobinOneAtATime) {
    LoadLevel();
    InGameGUI::lastMessage = 0;
    const char* slots[] = {"/_global/Menu Canvas/Messages/Slot 0", "/_global/Menu Canvas/Messages/Slot 1",
                           "/_global/Menu Canvas/Messages/Slot 2"};
    const char* messages[] = {"*10 ", "*20 ", "*30 ", "*40 5"};
    for (int i = 0; i < 4; ++i) {
        InGameGUI::ArenaMessage(messages[i]);
        // Four messages over three slots use 0, 1, 2 and then 3 % 3 = 0 again. The other two slots
        // must be off, so each message also hides the one before it.
        const int shown = i % 3;
        for (int s = 0; s < 3; ++s) EXPECT_EQ(Active(slots[s]), s == shown) << "message " << i;
        EXPECT_EQ(At(slots[shown])->GetComponentInChildren<Text>()->text, messages[i]);
        EXPECT_TRUE(At(slots[shown])->GetComponent<Animation>()->IsPlaying("TextFade"));
    }
    // The counter holds the next slot to use: after the fourth message went to slot 0, that is 1.
    EXPECT_EQ(InGameGUI::lastMessage, 1);
}

TEST_F(OverlaysTest, WaveBannerPlaysTheClipOfItsTypeAndOtherTypesOnlyChangeTheText) {
    LoadLevel();
    Animation* banner = At("/_global/Menu Canvas/MessagePanel")->GetComponent<Animation>();
    Text* text = TextAt("/_global/Menu Canvas/MessagePanel/WaveMessage");

    // Type 2 has no clip. It has to come first, since isPlaying could not show this once another
    // type had started one.
    InGameGUI::MakeWaveMessage("Wave 3", 2);
    EXPECT_TRUE(Active("/_global/Menu Canvas/MessagePanel"));
    EXPECT_EQ(text->text, "Wave 3");
    EXPECT_FALSE(banner->isPlaying());

    InGameGUI::MakeWaveMessage("Wave 4", 0);
    EXPECT_TRUE(banner->IsPlaying("ArenaMessageNextwave"));
    // Sent while the next-wave clip runs, so the level-up clip has to replace it and not wait
    // behind it.
    InGameGUI::MakeWaveMessage("Dask level up", 1);
    EXPECT_EQ(text->text, "Dask level up");
    EXPECT_TRUE(banner->IsPlaying("ArenaMessageLevelup"));
    EXPECT_FALSE(banner->IsPlaying("ArenaMessageNextwave"));
}

}  // namespace
