// The member's clips on the shipped rig: locomotion weights and speeds, the
// footstep switch, the hit flinch, the aim twist and the weapon clips.
#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

// Drives an armed player on the loaded range through its stick, camera modes and damage, then
// reads the outcome from the animation states, the controller and the sound manager. A bot made
// from its own prefab stands beside it for comparison. Setup looks the components up once, after
// the scene has run a few frames and the player has a weapon. Because blends take time, the tests
// run some frames between an input and the check on it.
class AnimationControllerTest : public member_test::MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        ASSERT_TRUE(LoadRange("- name: Bot\n  template: Prefabs/Characters/BotPrefab\n  position: [3, 0, 0]\n"));
        Frames(3);
        Arm(Player(), 30);
        controller = Player()->GetComponent<AnimationController>();
        clips = Player()->GetComponent<Animation>();
        sounds = Player()->GetComponent<SoundManager>();
    }
    // The name has to be that of a registered clip, as the state is used without a check.
    float Weight(const char* name) { return clips->GetState(name)->weight(); }
    // The default of 40 frames is 0.8 s, time for the speed and the blend weights to settle before
    // they are read.
    void Walk(float stick, int frames = 40) {
        Motion()->movementVector = Vec3(0, stick, 0);
        Frames(frames);
    }
    AnimationController* controller = nullptr;
    Animation* clips = nullptr;
    SoundManager* sounds = nullptr;
};

TEST_F(AnimationControllerTest, FreeLocomotionStandsWalksAndRunsBySpeed) {
    Walk(0);
    EXPECT_NEAR(Weight("RickDefaultStay"), 1, 0.01f);
    EXPECT_FALSE(sounds->autoplaySteps);

    // Speed goes with the square of the stick, so the root of 0.3 gives 0.3 * 5 = 1.5 m/s.
    Walk(std::sqrt(0.3f));  // 30 % of 5 m/s
    float v = glm::length(controller->horizontalVelocity);
    ASSERT_NEAR(v, 1.5f, 0.05f);
    EXPECT_NEAR(Weight("RickDefaultWalk"), 1, 0.01f);
    // The walk's playback follows the measured speed: at 1.5 m/s it is 1.65.
    EXPECT_NEAR(clips->GetState("RickDefaultWalk")->speed, 1.1f * v, 0.01f);
    EXPECT_NEAR(Weight("RickDefaultRun"), 0, 0.01f);
    EXPECT_TRUE(sounds->autoplaySteps);

    Walk(1);
    v = glm::length(controller->horizontalVelocity);
    ASSERT_NEAR(v, 5, 0.05f);
    // Weights are not limited to 1 here; at 5 m/s the run reaches 1.25 while its playback speed is
    // 5 / 6, about 0.83.
    EXPECT_NEAR(Weight("RickDefaultRun"), 1.25f, 0.02f);
    EXPECT_NEAR(clips->GetState("RickDefaultRun")->speed, v / 6, 0.01f);
    EXPECT_NEAR(Weight("RickDefaultWalk"), 0, 0.01f);
    EXPECT_NEAR(sounds->volumeChange, v / 6, 0.01f);
}

TEST_F(AnimationControllerTest, FootstepsStopForACorpseAndForAMemberStandingInCloseMode) {
    Walk(1);
    ASSERT_TRUE(sounds->autoplaySteps);
    Machine()->CloseCameraMode();
    Walk(0);
    EXPECT_FALSE(sounds->autoplaySteps);

    Machine()->FarCameraMode();
    // Brings the steps back on first, so that the switch found off after the kill was turned off
    // by the death and not left from standing.
    Walk(1);
    ASSERT_TRUE(sounds->autoplaySteps);
    Player()->GetComponent<PlayerDamageReciever>()->Kill();
    Frames(2);
    EXPECT_FALSE(sounds->autoplaySteps);
}

TEST_F(AnimationControllerTest, AHitFlinchesExceptWhileAimingWithTheFarCamera) {
    Machine()->AimCamera();
    Frames(1);
    controller->AnimateGettingHit();
    Frames(3);
    EXPECT_FALSE(clips->IsPlaying("RickGetHit"));
    // The same hit is repeated with only the aim released, which shows that the aim had held the
    // flinch back.
    Machine()->CameraDisaim();
    Frames(1);
    controller->AnimateGettingHit();
    Frames(3);
    EXPECT_TRUE(clips->IsPlaying("RickGetHit"));
}

TEST_F(AnimationControllerTest, TheAimTwistReachesFullWeightForThePlayerAndStaysBelowForBots) {
    auto* bot = World::Get().Find("Bot")->GetComponent<AnimationController>();
    // Held in the aim: with no enemy about, the bot's own AI would lower it.
    World::Get().Find("Bot")->GetComponent<CharacterAI>()->SetEnabled(false);
    Machine()->AimCamera();
    bot->state->BotAimCamera();
    for (int i = 0; i < 15; ++i) {  // 0.3 s
        Machine()->AimCamera();
        Frames(1);
    }
    EXPECT_FLOAT_EQ(controller->spineInfluence, 1);
    // Another 3 s let the bot's twist settle, so 0.8 is where it stops and not a value passed on
    // the way to 1.
    Frames(150);
    EXPECT_FLOAT_EQ(bot->spineInfluence, 0.8f);
}

TEST_F(AnimationControllerTest, AWeaponsClipsAreRegisteredOnceAndTheReloadClipAlways) {
    ClipPtr hold = controller->weaponHoldAnimation;
    ASSERT_TRUE(hold);
    ASSERT_TRUE(controller->reloadAnimation);
    // The states are kept as pointers to tell an old state from a new one. They are only compared
    // afterwards, since registering the reload clip again replaces its state.
    AnimationState* reloadBefore = clips->GetState(controller->reloadAnimation->name);
    AnimationState* holdBefore = clips->GetState(hold->name);
    // The same clips are handed in again: the hold clip must keep its state, while the reload clip
    // gets a new one.
    controller->ReplaceAnimations(hold, controller->aimAnimation, controller->shootAnimation,
                                  controller->reloadAnimation);
    EXPECT_EQ(clips->GetState(hold->name), holdBefore);
    EXPECT_NE(clips->GetState(controller->reloadAnimation->name), reloadBefore);
    // The new state has to be given its layer again, so this checks the replacement and not the
    // state from setup.
    EXPECT_EQ(clips->GetState(controller->reloadAnimation->name)->layer, 12);
    EXPECT_EQ(clips->GetState(hold->name)->layer, 5);
}

TEST_F(AnimationControllerTest, MembersMadeTogetherMoveTheirHeadsOutOfStep) {
    float mine = clips->GetState("HeadLook")->speed;
    float bots = World::Get().Find("Bot")->GetComponent<Animation>()->GetState("HeadLook")->speed;
    EXPECT_GE(mine, 0.7f);
    EXPECT_LE(mine, 1.2f);
    // Both speeds come from the range 0.7 to 1.2, and two members loaded with the same scene must
    // not end up with the same one.
    EXPECT_NE(mine, bots);
}

}  // namespace
