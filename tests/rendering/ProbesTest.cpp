// Colour probes: the blend of the nearest probes, the bounded node list,
// gathering a scene's probes, and the receiver's easing of the tint.
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "rendering/probes/ColorProbe.h"
#include "rendering/probes/ColorProbeController.h"
#include "rendering/probes/Receiver.h"
#include "rendering/probes/ScreenColor.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using namespace game;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kInvalid{0.1f, 0.2f, 0.3f, 1};

// The expected colours are written to four digits, such as 0.1667 for a sixth, so an exact
// comparison would fail. Returning an AssertionResult puts both colours into the failure text.
testing::AssertionResult Near(const Color& a, const Color& b) {
    if (std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
        std::abs(a.a - b.a) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs (" << b.r
                                       << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

// Gathers every log line of a test so that messages can be counted. The listener captures this
// fixture, so it must be removed before the fixture goes. The controller is static: a test sets
// the probes it needs with InitWith or by loading a scene.
class Probes : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        listener_ = Log::AddListener([this](LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        WorldTest::TearDown();
    }
    static void InitWith(const std::vector<ColorProbeData>& records) {
        // A failed ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(ColorProbeController::Init(&records));
    }
    // Probes count up to a distance of 10. Grey is what a faint probe fades to, and kInvalid is
    // the answer when none is in reach.
    static Color At(Vec3 point) { return ColorProbeController::GetColor(point, 10, kGrey, kInvalid); }
    // Counts whole lines that match exactly, prefix included.
    int Logged(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

    std::vector<std::string> log;

private:
    int listener_ = 0;
};

TEST_F(Probes, TheColourBlendsTheNearestProbesAtHalfBrightness) {
    struct Case {
        const char* name;
        std::vector<ColorProbeData> probes;
        Color expected;
    };
    // Half way out, red and grey mix to (0.75, 0.25, 0.25); scaling the largest channel to 0.5
    // gives (0.5, 0.1667, 0.1667). The two-probe sum (1.5, 0, 0.5) is divided by 3 in the same
    // way. At exactly 10 a probe is still found but adds no colour, so grey comes back; at 10.01
    // it isn't found.
    const Case cases[] = {
        {"one probe half way out", {{kRed, {5, 0, 0}}}, {0.5f, 0.1667f, 0.1667f, 1}},
        // (1, 0, 0, 1) and then (1.5, 0, 0.5, 2): the alpha is kept.
        {"two probes add up", {{kRed, {0, 0, 0}}, {kBlue, {0, 0, 5}}}, {0.5f, 0, 0.1667f, 2}},
        {"a probe on the limit counts for nothing", {{kRed, {10, 0, 0}}}, kGrey},
        {"no probe in reach", {{kRed, {10.01f, 0, 0}}}, kInvalid},
        {"no probes at all", {}, kInvalid},
    };
    for (const Case& c : cases) {
        InitWith(c.probes);
        EXPECT_TRUE(Near(At({0, 0, 0}), c.expected)) << c.name;
    }
}

TEST_F(Probes, AQueryKeepsTheNearestFewInOrder) {
    auto distances = [] {
        std::vector<float> out;
        for (auto& n : ColorProbeController::Nodes()) out.push_back(n.distance);
        return out;
    };
    // The records run from far to near, so each one goes in ahead of those before it. The list
    // holds two: 6, then 4 and 6, then 2 and 4 with 6 dropped.
    InitWith({{kRed, {6, 0, 0}}, {kBlue, {4, 0, 0}}, {kGreen, {2, 0, 0}}});
    ColorProbeController::FindNearest({0, 0, 0}, 10);
    EXPECT_EQ(distances(), (std::vector<float>{2, 4})) << "a third nearer probe pushes the farthest out";

    ColorProbeController::SetMaxColorProbe(0);
    EXPECT_EQ(ColorProbeController::MaxColorProbe(), 0);
    ColorProbeController::FindNearest({0, 0, 0}, 10);
    EXPECT_EQ(distances(), (std::vector<float>{2})) << "a limit of 0 still keeps the nearest";

    // A negative limit is stored as 0.
    ColorProbeController::SetMaxColorProbe(-3);
    EXPECT_EQ(ColorProbeController::MaxColorProbe(), 0);

    // The limit is static and was 0, which would leave room for just one of the two equals below.
    ColorProbeController::SetMaxColorProbe(2);
    InitWith({{kRed, {3, 0, 0}}, {kBlue, {0, 3, 0}}});
    ColorProbeController::FindNearest({0, 0, 0}, 10);
    ASSERT_EQ(ColorProbeController::Nodes().size(), 2u);
    EXPECT_EQ(ColorProbeController::Nodes().front().color, kRed) << "the earlier of equals stays ahead";
}

// Needs a controller that no earlier test has left ready. Two queries fail but the error is logged
// once, so a query made every frame won't flood the log.
TEST_F(Probes, BeforeAnyProbesEveryQueryIsInvalidAndSaysSoOnce) {
    EXPECT_FALSE(ColorProbeController::IsReady());
    EXPECT_FALSE(ColorProbeController::Init(nullptr));
    EXPECT_EQ(At({0, 0, 0}), kInvalid);
    EXPECT_EQ(At({1, 0, 0}), kInvalid);
    EXPECT_EQ(Logged("ERROR: ColorProbeColntroller not initialized."), 1);
}

TEST_F(Probes, EachScenesManagerReplacesTheProbesOfTheLastOne) {
    WriteResource("Materials/Red.yaml", "shader: Unlit\ncolor: [1, 0, 0, 1]\n");
    WriteResource("Materials/Blue.yaml", "shader: Unlit\ncolor: [0, 0, 1, 1]\n");
    // Red counts although its renderer is disabled, Off doesn't because the object is inactive,
    // and Bare counts as black and logs the missing renderer. The limit of 3 has room for all of
    // them, so finding two shows that Off was left out rather than pushed out.
    WriteResource("Scenes/First.yaml", R"(
- name: Manager
  ColorProbeManager: {maxColorProb: 3}
- name: Red
  position: [0, 0, 0]
  ColorProbe: {}
  MeshRenderer: {enabled: false, materials: [Materials/Red]}
- name: Off
  active: false
  position: [0, 0, 1]
  ColorProbe: {}
  MeshRenderer: {materials: [Materials/Blue]}
- name: Bare
  position: [0, 0, 9.99]
  ColorProbe: {}
)");
    WriteResource("Scenes/Second.yaml", R"(
- name: Manager
  ColorProbeManager: {}
- name: Blue
  position: [50, 0, 0]
  ColorProbe: {}
  MeshRenderer: {materials: [Materials/Blue]}
)");
    ASSERT_TRUE(world().LoadSceneNow("First"));
    EXPECT_EQ(ColorProbeController::MaxColorProbe(), 3);
    EXPECT_EQ(Logged("ERROR: No MeshRenderer."), 1);
    // Only the red probe and the bare one (black, nearly out of reach) count.
    ColorProbeController::FindNearest({0, 0, 0}, 10);
    ASSERT_EQ(ColorProbeController::Nodes().size(), 2u);
    // The list runs from near to far, so the bare probe at 9.99 is last.
    EXPECT_EQ(ColorProbeController::Nodes().back().color, Color::Black());

    ASSERT_TRUE(world().LoadSceneNow("Second"));
    // The blue probe is 50 away from this point, so a valid colour here could come only from the
    // red one of the first scene.
    EXPECT_EQ(At({0, 0, 0}), kInvalid) << "the first scene's probes are gone";
    EXPECT_TRUE(Near(At({50, 0, 0}), {0, 0, 0.5f, 1}));
}

// Other renderers may use the same material, so a recoloured probe must not write to it.
TEST_F(Probes, RecolouringAProbeGivesItsRendererACopy) {
    auto shared = Material::Create("Unlit");
    shared->SetColor(kRed);
    Object* o = world().CreateObject("Probe");
    auto* probe = o->AddComponent<ColorProbe>();
    o->AddComponent<MeshRenderer>()->materials = {shared};
    probe->SetColor(kGreen);
    EXPECT_EQ(probe->GetColor(), kGreen);
    EXPECT_EQ(shared->color(), kRed);

    Object* bare = world().CreateObject("Bare");
    // No renderer exists yet, so the colour goes nowhere and the first error is logged. The
    // renderer added next has no materials, so reading the colour gives black and logs the second.
    bare->AddComponent<ColorProbe>()->SetColor(kGreen);
    bare->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->GetComponent<ColorProbe>()->GetColor(), Color::Black());
    EXPECT_EQ(Logged("ERROR: No MeshRenderer."), 1);
    EXPECT_EQ(Logged("ERROR: No Material."), 1);
}

TEST_F(Probes, TheReceiverEasesTheTintTowardTheProbeColour) {
    InitWith({{kRed, {0, 0, 0}}});
    Object* camera = world().CreateObject("Camera");
    auto* effect = camera->AddComponent<ScreenColor>();
    auto* receiver = camera->AddComponent<Receiver>();
    receiver->maxDistance = 3;  // the start step puts back 10
    Object* tracked = world().CreateObject("Tracked");
    tracked->SetPosition({0, 0, 20});
    Frames(1, 1.0f / 60);
    EXPECT_EQ(receiver->maxDistance, 10);
    EXPECT_EQ(effect->mainColor, Color::White()) << "off, it leaves the tint alone";

    // Until now the receiver was off, so this is the first frame that eases.
    receiver->autoUpdate = true;
    Frames(1, 1.0f / 60);
    // Red at full weight, at brightness 0.5; a 60th of a second closes 2.5 % of the gap.
    EXPECT_TRUE(Near(receiver->color, {0.5f, 0, 0, 1}));
    // The ease starts from (0, 0, 0, 0), not from the white seen before: 0.5 * 0.025 = 0.0125 for
    // red and 1 * 0.025 for alpha.
    EXPECT_TRUE(Near(effect->mainColor, {0.0125f, 0, 0, 0.025f}));
    Frames(1, 1.0f / 60);
    // The second step closes 2.5 % of what is left: 0.5 - 0.0125 = 0.4875 for red and 1 - 0.025 =
    // 0.975 for alpha.
    EXPECT_TRUE(Near(effect->mainColor, {0.0125f + 0.4875f * 0.025f, 0, 0, 0.025f + 0.975f * 0.025f}));

    // The query point moves from the receiver's own place to the tracked object, 20 from the probe
    // and beyond the 10 in reach. The target colour changes at once; just the tint is eased.
    receiver->trackingObject = tracked;
    Frames(1, 1.0f / 60);
    EXPECT_EQ(receiver->color, receiver->invalidColor) << "the tracked object is out of reach";
}

}  // namespace
