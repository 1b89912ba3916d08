// Model files: the mirror into the game's frame, clips and their extras, and
// the refusal of broken files by name.
#include "engine/core/Maths.h"
#include "engine/model/Model.h"
#include "tests/model/TinyGltf.h"
#include "tests/support/WorldFixture.h"

#include <cmath>

using namespace eng;
using testing_support::TinyGltf;

namespace {

// Writes small glTF files into the test's resources, loads them through Resources and checks the
// resulting ModelAsset. Each test starts from a default TinyGltf; those that need a variation
// change its fields before the text or binary form is generated. The first tests read the good
// file's nodes, mesh and clip after conversion, then compare the text form with the binary one.
// The parameterised suite at the end breaks one thing per case and expects a null model plus an
// error naming both file and fault.
class ModelImport : public testing_support::WorldTest {
protected:
    std::shared_ptr<ModelAsset> Load(const TinyGltf& model, const std::string& path = "Models/Arm") {
        WriteResource(path + ".gltf", model.Text());
        // The resource path carries no extension, so the importer has to find the .gltf itself. A
        // refused file comes back as null, which the broken-file tests rely on.
        return Resources::Load<ModelAsset>(path);
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

TEST_F(ModelImport, MirrorsEveryHandedQuantityIntoTheGamesFrame) {
    auto model = Load(TinyGltf{});
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->nodes.size(), 2u);
    const NodeData& root = model->nodes[0];
    EXPECT_EQ(model->roots, std::vector<int>{0});
    ExpectNear(root.position, {-1, 2, 3});
    // The file turns its +z toward its +x, the asset's left; in the game the
    // same physical turn takes +z to -x.
    ExpectNear(math::Rotate(root.rotation, {0, 0, 1}), {-1, 0, 0});
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->NodePath(1), "root/Arm");

    ASSERT_EQ(model->meshes.size(), 1u);
    const MeshData& mesh = model->meshes[0];
    ExpectNear(mesh.positions[1], {-1, 0, 0});
    ExpectNear(mesh.normals[0], {0, 0, 1});
    // In glTF a tangent's w holds the sign of the bitangent. Mirroring one axis reverses
    // handedness, so w has to flip together with x or normal maps would light the wrong way round.
    EXPECT_EQ(mesh.tangents[0], Vec4(-1, 0, 0, -1));
    // Clockwise seen from the front: the left-handed cross product of the
    // corners in order points out of the front, along the normal.
    Vec3 a = mesh.positions[mesh.indices[0]], b = mesh.positions[mesh.indices[1]], c = mesh.positions[mesh.indices[2]];
    // Mirroring x also reverses winding, so index order has to change with the positions. For
    // example, corners (0,0,0), (0,1,0), (-1,0,0) give a cross product of (0,0,1), along the
    // normal; swapping the last two gives (0,0,-1) and fails.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.normals[0]), 0.0f);
    // Negating x swaps which end is smaller: a range of 0 to 1 becomes -1 to 0. Bounds negated
    // without reordering would have min above max.
    ExpectNear(mesh.bounds.min, {-1, 0, 0});
    ExpectNear(mesh.bounds.max, {0, 1, 0});
    EXPECT_EQ(model->nodes[1].meshes, std::vector<int>{0});
}

TEST_F(ModelImport, ClipsKeepTheirExactLengthKeysAndExtras) {
    auto model = Load(TinyGltf{});
    ASSERT_NE(model, nullptr);
    const ClipData* clip = model->FindClip("Wave");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->length, 1.25f);  // the last key time, bit for bit
    EXPECT_EQ(clip->wrap, WrapMode::Loop);
    ASSERT_EQ(clip->curves.size(), 2u);
    const ClipCurve& turn = clip->curves[0];
    EXPECT_EQ(turn.path, "root/Arm");
    EXPECT_EQ(turn.property, ClipCurve::Property::Rotation);
    EXPECT_FALSE(turn.step);
    // A y of 0.7071068 is the sine of 45 degrees, half of a 90 degree turn; the minus sign comes
    // from the mirror.
    EXPECT_NEAR(turn.values[1].y, -0.7071068f, 1e-6f);  // (x, -y, -z, w)
    const ClipCurve& move = clip->curves[1];
    EXPECT_TRUE(move.step);
    // Curve values are Vec4 for every property, so a position key fills x, y and z and leaves w at
    // 0.
    EXPECT_EQ(move.values[1], Vec4(-2, 0, 1, 0));
    ASSERT_EQ(clip->events.size(), 2u);  // sorted by time
    EXPECT_EQ(clip->events[0].function, "Step");
    EXPECT_EQ(clip->events[0].intArgument, 2);
    EXPECT_FALSE(clip->events[0].floatArgument);
    EXPECT_EQ(clip->events[1].function, "Hit");
    EXPECT_EQ(clip->events[1].floatArgument, 0.5f);
}

TEST_F(ModelImport, BinaryFileReadsLikeTheText) {
    TinyGltf tiny;
    WriteResource("Models/Packed.glb", tiny.Binary());
    // Only a .glb exists under this name, so the bare path must resolve to the binary form too.
    auto packed = Resources::Load<ModelAsset>("Models/Packed");
    auto text = Load(tiny);
    ASSERT_NE(packed, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(packed->meshes[0].positions, text->meshes[0].positions);
    EXPECT_EQ(packed->meshes[0].indices, text->meshes[0].indices);
    EXPECT_EQ(packed->clips[0].curves[0].values, text->clips[0].curves[0].values);
}

TEST_F(ModelImport, ArtPipelineLoopFlagAndCubicKeys) {
    TinyGltf tiny;
    // This replaces the default extras entirely, so looping can only come from the loop flag here.
    tiny.extras = R"({"loop": true, "speed": 6.0})";
    tiny.samplers = R"([{"input": 4, "output": 5, "interpolation": "CUBICSPLINE"},
                        {"input": 6, "output": 7, "interpolation": "LINEAR"}])";
    auto model = Load(tiny);
    ASSERT_NE(model, nullptr);
    const ClipData& clip = model->clips[0];
    EXPECT_EQ(clip.wrap, WrapMode::Loop);
    // The cubic channel is left out with a warning; the length comes from the rest.
    ASSERT_EQ(clip.curves.size(), 1u);
    // The unmodified clip lasts 1.25 s. With one curve dropped the length falls to 0.75 s, so it
    // must be taken from the curves that were kept, not from every channel in the file.
    EXPECT_EQ(clip.length, 0.75f);
}

// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. The complaint is matched as a substring of the logged error.
struct BrokenCase {
    const char* name;
    void (*breakIt)(TinyGltf&);
    const char* complaint;
};

class BrokenModel : public ModelImport, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenModel, IsRefusedWithItsFileNameAndFault) {
    expectErrors = true;
    TinyGltf tiny;
    GetParam().breakIt(tiny);
    EXPECT_EQ(Load(tiny, "Models/Broken"), nullptr);
    // Stops here if nothing was logged, because the next checks index the first error.
    ASSERT_FALSE(errors.empty());
    // The message gives the full file name with folder and extension, although the load asked for
    // the bare path.
    EXPECT_NE(errors[0].find("resources/Models/Broken.gltf"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().complaint), std::string::npos) << errors[0];
}

// The float arrays are flat, three numbers per vector: six normal floats make 2 elements against 3
// vertices, and positions[4] is the second vertex's y.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenModel,
    ::testing::Values(
        BrokenCase{"ChildOutOfRange",
                   [](TinyGltf& m) { m.nodes = R"([{"name": "root", "children": [9]}, {"name": "Arm"}])"; },
                   "child 9 does not exist"},
        BrokenCase{"NodeWithTwoParents",
                   [](TinyGltf& m) {
                       m.nodes = R"([{"name": "a", "children": [2]}, {"name": "b", "children": [2]}, {"name": "c"}])";
                       // Both a and b are listed as scene roots, leaving their shared child c as
                       // the fault under test.
                       m.scenes = R"("scene": 0, "scenes": [{"nodes": [0, 1]}])";
                   },
                   "already has a parent"},
        BrokenCase{"MissingMesh", [](TinyGltf& m) { m.nodes = R"([{"name": "root", "mesh": 4}])"; },
                   "mesh 4 does not exist"},
        BrokenCase{"NaNInPositions", [](TinyGltf& m) { m.positions[4] = std::nanf(""); }, "not a finite number"},
        BrokenCase{"InfiniteKey", [](TinyGltf& m) { m.moveValues[3] = INFINITY; }, "not a finite number"},
        BrokenCase{"NormalsCountDiffers", [](TinyGltf& m) { m.normals.resize(6); }, "NORMAL has 2 elements"},
        BrokenCase{"IndexPastVertices", [](TinyGltf& m) { m.indices[2] = 7; }, "index 7 is past the 3 vertices"},
        BrokenCase{"TruncatedBuffer", [](TinyGltf& m) { m.viewOverrun = 4096; }, "runs past the end"},
        BrokenCase{"MissingSampler",
                   [](TinyGltf& m) { m.channels = R"([{"sampler": 5, "target": {"node": 1, "path": "rotation"}}])"; },
                   "sampler 5 does not exist"},
        BrokenCase{"AnimatedNodeMissing",
                   [](TinyGltf& m) { m.channels = R"([{"sampler": 0, "target": {"node": 8, "path": "rotation"}}])"; },
                   "target node 8 does not exist"},
        BrokenCase{"KeyCountsDisagree", [](TinyGltf& m) { m.moveTimes.push_back(1.5f); },
                   "3 key times but 2 key values"},
        BrokenCase{"KeysOutOfOrder",
                   [](TinyGltf& m) {
                       // The first two times ascend and only the third steps back, so comparing
                       // just the first pair would miss it.
                       m.rotationTimes = {0, 1.0f, 0.5f};
                   },
                   "ascending"},
        BrokenCase{"EventWithoutFunction", [](TinyGltf& m) { m.extras = R"({"events": [{"time": 0.2}]})"; },
                   "needs the name of a function"},
        BrokenCase{"UnknownWrap", [](TinyGltf& m) { m.extras = R"({"wrap": "bounce"})"; }, "wrap 'bounce'"},
        BrokenCase{"NotJson", [](TinyGltf& m) { m.nodes = "[{"; }, "refused"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });
