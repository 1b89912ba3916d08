/*
 * Tracks the enabled cameras in one shared registry and turns a camera's fields into matrices,
 * rays, points and culling planes. The conversions between world and screen rest on pixelRect and
 * viewProjectionMatrix, which are worked out anew at each call, so a changed field or a moved
 * object counts at once. Points reach the screen by way of viewport fractions and come back as a
 * ray through the near and far planes. Command lists and the last depth are only held here.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Registry.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

COMPONENT(Camera, Component) {
    FIELD(fieldOfView);
    FIELD(nearClipPlane);
    FIELD(farClipPlane);
    FIELD(orthographic);
    FIELD(orthographicSize);
    FIELD(clearFlags);
    FIELD(backgroundColor);
    FIELD(depth);
    FIELD(rect);
    FIELD(cullingMask);
    FIELD(depthTextureMode);
}

namespace {

Registry<Camera>& Cameras() {
    static Registry<Camera> registry;
    return registry;
}

/// Keeps a division by w finite for points on the camera's plane.
constexpr float kMinW = 1e-6f;

}  // namespace

void Camera::OnEnable() { Cameras().Add(this); }
// Covers a camera destroyed without OnDisable, which would leave a dangling pointer in the
// registry; after an OnDisable, Remove runs a second time.
Camera::~Camera() { Cameras().Remove(this); }
void Camera::OnDisable() { Cameras().Remove(this); }

// Registry order decides, not depth; nullptr when no camera is enabled.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras().items()) {
        if (c->object().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = Cameras().items();
    // Stable, so cameras of equal depth keep their registry order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// ------------------------------------------------------------ sizes, matrices

Rect Camera::pixelRect() const {
    glm::ivec2 size =
        targetTexture ? glm::ivec2(targetTexture->width(), targetTexture->height()) : Graphics::ScreenSize();
    Rect r = rect;
    // The edges are clamped, not the width: x -0.25 with width 0.5 on an 800 pixel target gives 0
    // to 200, the part that really lies on it.
    float x0 = math::Clamp01(r.x), y0 = math::Clamp01(r.y);
    float x1 = math::Clamp01(r.x + r.width), y1 = math::Clamp01(r.y + r.height);
    return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

int Camera::pixelWidth() const { return int(pixelRect().width); }
int Camera::pixelHeight() const { return int(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty rect gives 1, so the projection never divides by zero.
    return (r.width > 0 && r.height > 0) ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The scale is fixed at 1, so a scaled object does not stretch its camera's view.
    return glm::inverse(math::TRS(object().position(), object().rotation(), Vec3(1)));
}

Mat4 Camera::projectionMatrix() const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Far stays beyond near, as the projection divides by their difference: near 0.3 with far 0.1
    // gives far 0.3003.
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    if (orthographic) {
        // Half extents: size 5 at aspect 1.6 shows 16 by 10 metres.
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    float fov = math::Clamp(fieldOfView, 0.01f, 179.0f) * math::kDegToRad;
    return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = viewProjectionMatrix() * Vec4(world, 1);
    float w = clip.w;
    // The sign is kept, so a point behind a perspective camera comes out mirrored; callers must
    // check that z is positive before using x and y.
    if (std::abs(w) < kMinW) w = w < 0 ? -kMinW : kMinW;
    Vec2 ndc = Vec2(clip) / w;
    float distance = glm::dot(world - object().position(), object().forward());
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

float Camera::ScreenHeightFraction(const Vec3& centre, float height) const {
    if (orthographic) return height / std::max(2 * orthographicSize, 1e-4f);
    // Straight-line distance, so turning the camera does not change the result. At 60 degrees and
    // 10 metres the view is 11.55 metres high, and an object of 2 metres covers 0.17.
    float distance = std::max(math::Distance(object().position(), centre), 1e-4f);
    float halfFov = math::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * math::kDegToRad;
    return height / (2 * distance * std::tan(halfFov));
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Unprojects the point at clip depths -1 and 1, the range of the projections above; viewport.z is
// not used.
Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    Mat4 toWorld = glm::inverse(viewProjectionMatrix());
    Vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    Vec4 nearPoint = toWorld * Vec4(ndc, -1, 1);
    Vec4 farPoint = toWorld * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    // Orthographic rays are parallel and start on the near plane; perspective rays all start at
    // the camera.
    Vec3 origin = orthographic ? a : object().position();
    return {origin, math::Normalized(b - a)};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    Rect r = pixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportPointToRay({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    Ray ray = ViewportPointToRay(viewport);
    float along = glm::dot(ray.direction, object().forward());
    if (orthographic) {
        // The ray starts on the near plane, already that far ahead: with near 0.3, a z of 10
        // leaves 9.7 to go.
        float toPlane = viewport.z - glm::dot(ray.origin - object().position(), object().forward());
        return ray.origin + ray.direction * toPlane;
    }
    // z is measured along forward, and a slanted ray needs more length to get there: at a cosine
    // of 0.8, a z of 8 takes 10.
    return ray.origin + ray.direction * (viewport.z / std::max(along, kMinW));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Rect r = pixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorldPoint({(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z});
}

// ------------------------------------------------------------------ frustum

Frustum Frustum::FromMatrix(const Mat4& m) {
    // glm indexes columns first, so a row is gathered across the four columns.
    auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Frustum f;
    // Each plane is one side of -w <= x, y, z <= w; x >= -w, for one, becomes row 3 + row 0.
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (auto& p : f.planes) {
        float length = glm::length(Vec3(p));
        if (length > 0) p /= length;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        // The corner furthest along the plane's normal.
        Vec3 corner(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
        // If even this corner is behind, the whole box is. A box near a frustum corner may pass
        // while outside, but a visible one is never rejected.
        if (glm::dot(Vec3(p), corner) + p.w < 0) return false;
    }
    return true;
}

Frustum Camera::frustum() const { return Frustum::FromMatrix(viewProjectionMatrix()); }
bool Camera::IsVisible(const Bounds& worldBounds) const { return frustum().Intersects(worldBounds); }

// ------------------------------------------------------------- command lists

void Camera::AddCommandList(CameraEvent event, std::shared_ptr<CommandList> list) {
    // Null lists are dropped here because removal by name dereferences every entry. Adding a list
    // twice keeps both entries.
    if (list) commandLists_.push_back({event, std::move(list)});
}

void Camera::RemoveCommandList(CameraEvent event, const std::shared_ptr<CommandList>& list) {
    std::erase_if(commandLists_, [&](const EventList& e) { return e.event == event && e.list == list; });
}

void Camera::RemoveCommandList(std::string_view name) {
    std::erase_if(commandLists_, [&](const EventList& e) { return e.list->name == name; });
}

void Camera::RemoveCommandLists(CameraEvent event) {
    std::erase_if(commandLists_, [&](const EventList& e) { return e.event == event; });
}

std::vector<std::shared_ptr<CommandList>> Camera::GetCommandLists(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandList>> out;
    for (auto& e : commandLists_)
        if (e.event == event) out.push_back(e.list);
    return out;
}

int Camera::commandListCount() const { return int(commandLists_.size()); }

std::shared_ptr<Texture> Camera::depthTexture() const {
    // Clearing the bit hides the stored depth but does not release it.
    return (depthTextureMode & DepthTextureMode::kDepth) ? lastDepth_ : nullptr;
}

}  // namespace eng
