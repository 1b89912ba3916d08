// Menu translation on start, and noises reaching the enemy roots in reach.
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "level/common/Noise.h"
#include "level/common/SoundParemeters.h"
#include "level/text/GetTranslate.h"
#include "level/text/MenuTraslater.h"
#include "tests/level/LevelFixture.h"

using namespace game;

namespace {

class NoiseAndMenu : public level_test::LevelTest {};

/// Counts what it hears.
class Ears : public Component {
public:
    // Counts calls, not noises: a single MakeNoise can raise it by more than one.
    int heard = 0;
    Ref<Object> lastSource;
    void HearSound(SoundParemeters noise) {
        ++heard;
        lastSource = noise.source;
    }
};

}  // namespace

// MakeNoise is given the shooter and two numbers but no listener, so Ears can hear only through
// this registered message.
COMPONENT(Ears, Component) { MESSAGE(HearSound); }

TEST_F(NoiseAndMenu, MenuTranslatesEveryTextBelowItIncludingInactiveOnes) {
    WriteTable("Languages/English", "MENUPLAY\nPlay\nMENUQUIT\nQuit");
    Object* menu = world().CreateObject("Menu");
    Object* hidden = world().CreateObject("Hidden", menu);
    // Its text sits on an inactive object, so a search over active children alone would leave
    // "MENUQUIT" untranslated.
    hidden->SetActive(false);
    auto* play = world().CreateObject("Play", menu)->AddComponent<Text>();
    auto* quit = hidden->AddComponent<Text>();
    auto* plain = world().CreateObject("Plain", menu)->AddComponent<Text>();
    play->text = "MENUPLAY";
    quit->text = "MENUQUIT";
    plain->text = "Version 2";
    // Added after the texts hold their codes, because the translation runs at the component's
    // start, within the frame that follows.
    menu->AddComponent<MenuTraslater>();
    Frames(1);
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(quit->text, "Quit");
    EXPECT_EQ(plain->text, "Version 2");  // not a code: left as it is
}

TEST_F(NoiseAndMenu, NoiseReachesEachRootColliderInItsSphere) {
    Object* shooter = world().CreateObject("Shooter");
    // Puts the colliders and Ears on one layer 13 object and returns the Ears, so the test can
    // count what each root hears.
    auto addRoot = [&](const char* name, eng::Vec3 at, int colliders) {
        Object* root = world().CreateObject(name);
        root->layer = 13;
        root->SetPosition(at);
        for (int i = 0; i < colliders; ++i) root->AddComponent<SphereCollider>()->radius = 0.3f;
        return root->AddComponent<Ears>();
    };
    // The noise reaches 10 from the shooter: the root at 3 lies inside the sphere, the one at 30
    // outside.
    Ears* near = addRoot("Near", {3, 0, 0}, 2);
    Ears* far = addRoot("Far", {30, 0, 0}, 1);
    // At distance 1 it is nearer than the root that hears the noise, so only its layer can keep it
    // silent.
    Object* wrongLayer = world().CreateObject("Member");
    wrongLayer->SetPosition({1, 0, 0});
    wrongLayer->AddComponent<SphereCollider>();
    Ears* member = wrongLayer->AddComponent<Ears>();
    MakeNoise(*shooter, 1, 10);
    EXPECT_EQ(near->heard, 2);  // two colliders on layer 13: twice
    EXPECT_EQ(near->lastSource.Get(), shooter);
    EXPECT_EQ(far->heard, 0);
    EXPECT_EQ(member->heard, 0);
}
