// The compiled kinds of a shader's passes live while scenes draw them: one
// that the scene just left never drew leaves the driver when the next scene
// comes in, and is built again, drawing the same, when a draw needs it.
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/Shader.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {
class CompiledKinds : public GraphicsTest {};
}  // namespace

TEST_F(CompiledKinds, AKindTheLastSceneLeftUndrawnIsReleasedAndBuiltAgainWhenDrawn) {
    WriteResource("Scenes/Bare.yaml", "- {name: Nothing}\n");
    auto red = Unlit({1, 0, 0, 1});
    const ShaderPass& pass = red->shader()->passes().front();
    auto program = [&pass] { return pass.programs[size_t(ProgramKind{}.Index())]; };
    auto drawQuad = [&] {
        AddCamera();
        AddMesh(Quad(4), red);
        return Render();
    };

    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    glm::ivec4 first = drawQuad();
    EXPECT_RGB_NEAR(first, 255, 0, 0);
    ASSERT_TRUE(program() && program()->IsCompiled());

    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    EXPECT_TRUE(program()->IsCompiled()) << "the scene just left drew it";
    AddCamera();
    Render();  // a scene that draws nothing of it

    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    ASSERT_TRUE(program());
    EXPECT_FALSE(program()->IsCompiled()) << "the scene just left did not draw it";
    EXPECT_EQ(drawQuad(), first);
    EXPECT_TRUE(program()->IsCompiled());
}
