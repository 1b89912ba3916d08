#pragma once
// A view of the scene, drawn into the screen (or a render texture) in order
// of depth. Screen points are pixels from the bottom left of the screen, with
// z the distance in front of the camera (negative behind it). Components on
// the camera's object may override OnPreRender (while enabled) and
// OnRenderImage (post-processing, in component order); command lists run
// after all of the camera's rendering.
#include "engine/core/Maths.h"
#include "engine/core/Ray.h"
#include "engine/graphics/CommandList.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class RenderTexture;
class Texture;

KV_ENUM(CameraClear, Skybox, SolidColor, Depth, Nothing);
KV_ENUM(CameraEvent, BeforeImageEffects, AfterImageEffects, AfterEverything);

/// Bits of Camera::depthTextureMode.
namespace DepthTextureMode {
inline constexpr int kNone = 0;
inline constexpr int kDepth = 1;
}  // namespace DepthTextureMode

/// Six planes facing inward; a box is visible unless wholly behind one.
struct Frustum {
    std::array<Vec4, 6> planes;
    static Frustum FromMatrix(const Mat4& viewProjection);
    bool Intersects(const Bounds& bounds) const;
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, metres
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// Cameras draw from the lowest depth up; a later one draws over an earlier one.
    float depth = 0;
    /// The part of the screen or target it draws into, in fractions.
    Rect rect{0, 0, 1, 1};
    /// Layers it draws (a bit per layer).
    int cullingMask = -1;
    std::shared_ptr<RenderTexture> targetTexture;
    int depthTextureMode = DepthTextureMode::kNone;

    /// The first enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    /// Enabled cameras on active objects, by depth.
    static std::vector<Camera*> allCameras();

    // --- Sizes and matrices (valid also for a disabled or inactive camera).
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The fraction of the screen's height that something `height` metres
    /// tall at `centre` covers (1 or more: the whole height).
    float ScreenHeightFraction(const Vec3& centre, float height) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    /// Frustum test of world bounds, whatever else hides them.
    bool IsVisible(const Bounds& worldBounds) const;
    Frustum frustum() const;

    // --- Command lists
    void AddCommandList(CameraEvent event, std::shared_ptr<CommandList> list);
    void RemoveCommandList(CameraEvent event, const std::shared_ptr<CommandList>& list);
    /// Removes every list of that name, at any event.
    void RemoveCommandList(std::string_view name);
    void RemoveCommandLists(CameraEvent event);
    std::vector<std::shared_ptr<CommandList>> GetCommandLists(CameraEvent event) const;
    int commandListCount() const;

    /// The depth the camera's last rendering left (with depthTextureMode), else nullptr.
    std::shared_ptr<Texture> depthTexture() const;
    void SetLastDepth(std::shared_ptr<Texture> depth) { lastDepth_ = std::move(depth); }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    struct EventList {
        CameraEvent event;
        std::shared_ptr<CommandList> list;
    };
    std::vector<EventList> commandLists_;
    std::shared_ptr<Texture> lastDepth_;
};

}  // namespace eng
