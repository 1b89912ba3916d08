// Finding objects and components, and the hierarchy's order and poses.
#include "tests/scene/Probes.h"
#include "tests/support/WorldFixture.h"

#include <glm/gtc/epsilon.hpp>

using namespace eng;
using probes::Recorder;

namespace {
class Lookup : public testing_support::WorldTest {};
}  // namespace

TEST_F(Lookup, BareNamesFindActiveObjectsAndPathsFindInactiveOnes) {
    Object* menu = world().CreateObject("Menu");
    Object* panel = world().CreateObject("Panel", menu);
    Object* deep = world().CreateObject("Deep Item", panel);
    panel->SetActive(false);
    // The item's own flag is still on. Its inactive parent is enough to hide it from a search by
    // bare name.
    EXPECT_EQ(Find("Deep Item"), nullptr);
    EXPECT_EQ(Find("/Menu/Panel/Deep Item"), deep);
    // A path without a leading slash, asked of an object, starts at that object's children.
    EXPECT_EQ(menu->Find("Panel/Deep Item"), deep);
    EXPECT_EQ(Find(""), nullptr);
    EXPECT_EQ(Find("deep item"), nullptr);  // exact case
    panel->SetActive(true);
    EXPECT_EQ(Find("Deep Item"), deep);
}

TEST_F(Lookup, ComponentSearchesGoSelfFirstThenDepthFirst) {
    Object* root = world().CreateObject("root");
    Object* a = world().CreateObject("a", root);
    Object* a1 = world().CreateObject("a1", a);
    Object* b = world().CreateObject("b", root);
    auto* ra1 = a1->AddComponent<Recorder>();
    auto* rb = b->AddComponent<probes::LoudRecorder>();
    // The tree is root, then a with a1 below it, then b. Going depth first reaches a1 before b,
    // although b is nearer to the root.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);  // subclasses match
    // The argument true lets the search enter inactive branches, so a1 comes first again.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upward begins at the object itself, and finds the component although a1 is
    // inactive through its parent.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), ra1);
    // The search over the whole world skips the inactive a1, which leaves the one on b.
    EXPECT_EQ(FindObjectOfType<Recorder>(), rb);
}

TEST_F(Lookup, ReparentingKeepsWorldPoseAndChildOrder) {
    Object* left = world().CreateObject("left");
    left->SetPosition(Vec3(5, 0, 0));
    left->SetEulerAngles(Vec3(0, 90, 0));
    left->SetLocalScale(Vec3(2));
    Object* item = world().CreateObject("item");
    item->SetPosition(Vec3(1, 2, 3));
    Object* first = world().CreateObject("first", left);
    // The new parent is moved, turned and doubled in size, so the local pose must be worked out
    // anew to keep the world pose. The local scale, for one, becomes 0.5, since 0.5 * 2 = 1.
    item->SetParent(left);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(item->position(), Vec3(1, 2, 3), 1e-4f)));
    EXPECT_EQ(left->GetChild(1), item);  // a new child is last
    // Moving the item to index 0 pushes the older child to index 1 and does not replace it.
    item->SetSiblingIndex(0);
    EXPECT_EQ(left->GetChild(0), item);
    EXPECT_EQ(left->GetChild(1), first);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(item->lossyScale(), Vec3(1), 1e-5f)));
}

TEST_F(Lookup, PoseStampRisesWhenAParentMoves) {
    Object* parent = world().CreateObject("p");
    Object* child = world().CreateObject("c", parent);
    uint64_t before = child->poseStamp();
    parent->SetPosition(Vec3(0, 1, 0));
    // The child itself was not touched, so its stamp has to take in its parent's moves. Whoever
    // keeps a pose can compare stamps to learn that it is out of date.
    EXPECT_GT(child->poseStamp(), before);
    EXPECT_FLOAT_EQ(child->position().y, 1);
}
