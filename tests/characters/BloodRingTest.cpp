// The hit blood's ring: a material copy of its own, its "_Ring" value growing.
#include "characters/member/BloodRingDriver.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldFixture.h"

using namespace game;

namespace {
class BloodRing : public testing_support::WorldTest {};
}  // namespace

TEST_F(BloodRing, EachCopyDrawsWithItsOwnMaterialWhoseRingGrowsFiveASecond) {
    Resources::SetRoot("resources");
    Prefab blood = Prefab::Load("Prefabs/Particles/BloodOrigin");
    ASSERT_TRUE(blood);
    Object* first = Instantiate(*blood);
    Object* second = Instantiate(*blood);
    Frames(1, 0.02f);  // start steps
    auto* a = first->Find("Ring")->GetComponent<BloodRingDriver>();
    auto* b = second->Find("Ring")->GetComponent<BloodRingDriver>();
    ASSERT_TRUE(a && b && a->particleMaterial && b->particleMaterial);
    EXPECT_NE(a->particleMaterial, b->particleMaterial);
    EXPECT_NE(a->particleMaterial, a->particleMaterials.front());  // a copy, never the shared one
    EXPECT_EQ(a->pr->sharedMaterial(), a->particleMaterial);
    float before = a->particleState;
    Frames(10, 0.02f);
    EXPECT_NEAR(a->particleState - before, 5 * 0.2f, 1e-4f);
}
