/*
 * Checks that seeded draws repeat exactly, that ranges keep their bounds and that named streams
 * are independent of the shared source. The shared generator is global state, so each test seeds
 * it first. The order of draws matters too, since each one advances the generator.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace Random = eng::Random;

namespace {
constexpr int kDraws = 2000;
}

TEST(Random, ASeedGivesTheSameDrawsOnEveryMachine) {
    // The generator's first draw for this seed is fixed by the language standard.
    Random::Seed(5489);
    EXPECT_EQ(Random::Bits(), 3499211612u);
    // Our own mapping to ranges must not drift either: saves of seeded runs depend on it.
    Random::Seed(2024);
    // These four calls use consecutive draws. Reordering them, or changing how many draws one of
    // them takes, changes the expected values after it.
    float value = Random::Value();
    float range = Random::Range(-5.0f, 5.0f);
    int whole = Random::Range(0, 100);
    eng::Vec3 onSphere = Random::OnUnitSphere();
    EXPECT_EQ(value, 0.588014543f);
    EXPECT_EQ(range, 2.57153392f);
    EXPECT_EQ(whole, 84);
    EXPECT_EQ(onSphere, eng::Vec3(0.59081322f, -0.771711171f, 0.235375404f));

    Random::Seed(77);
    std::vector<std::uint32_t> first;
    first.reserve(10);
    for (int i = 0; i < 10; ++i) first.push_back(Random::Bits());
    Random::Seed(77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Bits(), first[i]);
}

TEST(Random, FloatsStayWithinBothEndsInEitherOrder) {
    Random::Seed(1);
    for (int i = 0; i < kDraws; ++i) {
        float value = Random::Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        float forward = Random::Range(2.0f, 3.0f);
        EXPECT_GE(forward, 2.0f);
        EXPECT_LE(forward, 3.0f);
        // The ends may come in either order. With a span this wide, float rounding could otherwise
        // push a result past an end.
        float reversed = Random::Range(3.0f, -1e8f);
        EXPECT_GE(reversed, -1e8f);
        EXPECT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
}

TEST(Random, IntegersExcludeTheTopBound) {
    struct Case {
        int a, b;
        std::set<int> values;
    };
    // The first bound is included and the second is not, in either direction: (3, 0) gives 3, 2
    // and 1. Equal bounds return that value.
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {3, 0, {1, 2, 3}}, {5, 5, {5}}, {-2, 2, {-2, -1, 0, 1}}, {7, 8, {7}}, {8, 7, {8}},
    };
    Random::Seed(2);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) seen.insert(Random::Range(c.a, c.b));
        EXPECT_EQ(seen, c.values) << c.a << " " << c.b;
    }
    // The width of this range does not fit in an int, so computing it in signed arithmetic would
    // overflow.
    for (int i = 0; i < kDraws; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, PointsLieInsideOrOnTheUnitShapes) {
    Random::Seed(3);
    std::set<int> octants;
    for (int i = 0; i < kDraws; ++i) {
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        eng::Vec3 p = Random::OnUnitSphere();
        EXPECT_NEAR(glm::length(p), 1.0f, 1e-5f);
        // Packs the three signs into a number from 0 to 7: positive x, negative y and positive z
        // give 1 + 4 = 5. Seeing all eight shows that no part of the sphere is left out.
        octants.insert((p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0));
    }
    EXPECT_EQ(octants.size(), 8u);
}

TEST(Random, AStreamLeavesTheSharedDrawsAloneAndRepeatsUnderASeed) {
    // Takes the stream by reference, because drawing advances it.
    auto drawsOf = [](Random::Stream& stream) {
        std::vector<int> draws;
        draws.reserve(8);
        for (int i = 0; i < 8; ++i) draws.push_back(stream.Range(0, 1000));
        return draws;
    };
    Random::Seed(9);
    // The reference value: the first shared draw after this seed when no stream exists.
    const std::uint32_t sharedWithout = Random::Bits();

    Random::Seed(9);
    Random::Stream first("Playlist");
    const std::vector<int> firstDraws = drawsOf(first);
    EXPECT_EQ(Random::Bits(), sharedWithout) << "the stream drew from the shared source";
    Random::Stream second("Playlist");
    EXPECT_NE(drawsOf(second), firstDraws) << "a new stream of one name must draw afresh";
    Random::Stream other("Other");
    EXPECT_NE(drawsOf(other), firstDraws);

    // Reseeding also starts the streams of a name over, so this one matches the first and not the
    // second.
    Random::Seed(9);
    Random::Stream again("Playlist");
    EXPECT_EQ(drawsOf(again), firstDraws) << "a seeded run must repeat its streams";
    for (int i = 0; i < kDraws; ++i) {
        const int value = again.Range(3, 7);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 7);
    }
}
