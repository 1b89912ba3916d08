// What is drawn and in which order: transparent surfaces over opaque ones,
// back to front, and nothing outside the view.
#include "tests/graphics/GraphicsFixture.h"

using namespace eng;
using namespace graphics_test;

namespace {
class Drawing : public GraphicsTest {};
}  // namespace

TEST_F(Drawing, TransparentQuadsBlendOverOpaqueOnesBackToFront) {
    AddCamera();
    // Made nearest first, so only sorting puts them right.
    AddMesh(Quad(2), Unlit({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0, 0, -1}, "Near green");
    AddMesh(Quad(2), Unlit({0, 0, 1, 0.5f}, "Unlit/Transparent"), {0, 0, 0}, "Far blue");
    AddMesh(Quad(20), Unlit({1, 0, 0, 1}), {0, 0, 1}, "Opaque red");
    // Linear blending: blue over red gives (0.5, 0, 0.5), then green over that (0.25, 0.5, 0.25).
    glm::ivec4 p = Render();
    EXPECT_NEAR(p.r, 137, 1);
    EXPECT_NEAR(p.g, 188, 1);
    EXPECT_NEAR(p.b, 137, 1);
    // Outside the small quads only red shows.
    EXPECT_RGB_NEAR(Pixel(2, 2), 255, 0, 0);
}

TEST_F(Drawing, OpaqueSurfacesHideWhatIsBehindThemInAnyOrder) {
    AddCamera();
    AddMesh(Quad(4), Unlit({1, 0, 0, 1}), {0, 0, 2}, "Far");
    AddMesh(Quad(2), Unlit({0, 1, 0, 1}), {0, 0, 0}, "Near");
    EXPECT_RGB_NEAR(Render(), 0, 255, 0);
    Find("Near")->SetPosition({0, 0, 3});
    EXPECT_RGB_NEAR(Render(), 255, 0, 0);
}

TEST_F(Drawing, NothingOutsideTheViewIsDrawnOrCounted) {
    Camera* camera = AddCamera();
    auto* inside = AddMesh(Cube(1), Unlit(Color::White()), {0, 0, 0}, "Inside");
    auto* outside = AddMesh(Cube(1), Unlit(Color::White()), {0, 0, -10}, "Behind");
    auto* aside = AddMesh(Cube(1), Unlit(Color::White()), {30, 0, 0}, "Aside");
    Render();
    EXPECT_TRUE(inside->isVisible());
    EXPECT_FALSE(outside->isVisible());
    EXPECT_FALSE(aside->isVisible());
    EXPECT_TRUE(camera->IsVisible(inside->bounds()));
    EXPECT_FALSE(camera->IsVisible(outside->bounds()));
    int withInside = Graphics::LastFrameStats().triangles;
    inside->SetEnabled(false);
    Render();
    // Only the copy to the window is left: one triangle.
    EXPECT_EQ(Graphics::LastFrameStats().triangles, withInside - 12);
    EXPECT_RGB_NEAR(Pixel(kWidth / 2, kHeight / 2), 0, 0, 0);
    // Switching the object off hides it as switching the renderer does.
    inside->SetEnabled(true);
    inside->object().SetActive(false);
    EXPECT_RGB_NEAR(Render(), 0, 0, 0);
}

TEST_F(Drawing, ScreenPointsRunFromTheBottomLeftWithDepthNegativeBehind) {
    Camera* camera = AddCamera({0, 0, -5});
    Vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
    Vec3 upRight = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, centre.x);
    EXPECT_GT(upRight.y, centre.y);
    Vec3 behind = camera->WorldToScreenPoint({0, 0, -8});
    EXPECT_NEAR(behind.z, -3, 1e-4f);
    Vec3 onPlane = camera->WorldToScreenPoint({1, 0, -5});
    EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
    // The ray through a screen point passes through the world point behind it.
    Ray ray = camera->ScreenPointToRay(upRight);
    Vec3 hit = ray.GetPoint(glm::length(Vec3(1, 1, 5)));
    EXPECT_NEAR(hit.x, 1, 1e-3f);
    EXPECT_NEAR(hit.y, 1, 1e-3f);
    // The same answers from a camera that is switched off.
    camera->object().SetActive(false);
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), centre);
    EXPECT_NEAR(camera->ScreenToWorldPoint(Vec3(upRight.x, upRight.y, 5)).x, 1, 1e-3f);
}
