#pragma once
// The drawing fixture with the game's own shaders: resources come from the
// shipped folder, so the tests draw with the shaders the levels use.
#include "engine/graphics/Shader.h"
#include "engine/resources/Resources.h"
#include "tests/graphics/GraphicsFixture.h"

#include <filesystem>

namespace rendering_test {

class RenderingTest : public graphics_test::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        eng::Resources::SetRoot(std::filesystem::current_path() / "resources");
    }
    void TearDown() override {
        eng::Shader::SetGlobalMaximumLOD(kFullDetail);
        GraphicsTest::TearDown();
    }
    static constexpr int kFullDetail = 600;
};

}  // namespace rendering_test
