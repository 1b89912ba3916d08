#pragma once
// Small levels to bake and a fixture that bakes them: boxes, a wall with a
// door, two rooms, a ramp.
#include "engine/core/Maths.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "tests/support/WorldFixture.h"

#include <vector>

namespace navtest {

/// The twelve triangles of an axis-aligned box.
void AddBox(std::vector<eng::Vec3>& soup, eng::Vec3 centre, eng::Vec3 size);
/// A flat quad from four corners in order.
void AddQuad(std::vector<eng::Vec3>& soup, eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d);

/// A 20 x 20 m floor, top at y = 0, centred on the origin.
std::vector<eng::Vec3> Floor();
/// The floor split along x = 0 by a wall with a 2 m door at z = 6.
std::vector<eng::Vec3> WallWithDoor();
/// Two 8 x 8 m rooms, around x = -6 and x = 6, with no way between them.
std::vector<eng::Vec3> TwoRooms();
/// The floor with a ramp (x 2..8) up to a 2 m platform (x 8..12); steep
/// ramps can't be walked.
std::vector<eng::Vec3> Ramp(float slopeDegrees);

/// Level geometry for scene-file tests: its box feeds the scene bake.
class LevelBox : public eng::Component {
public:
    eng::Vec3 size{1};
};

class NavTest : public testing_support::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Bake(const std::vector<eng::Vec3>& level);
    eng::NavMeshAgent* MakeAgent(const char* name, eng::Vec3 position);
    /// Runs frames until the condition holds; false when it never did.
    template <class Condition>
    bool RunUntil(Condition done, int maxFrames, float seconds = 0.02f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world().Frame(seconds);
        }
        return done();
    }
};

}  // namespace navtest
