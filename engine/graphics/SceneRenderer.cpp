// One camera's pass: clear, sky, culling, sorting, drawing, then its
// post-processing and command lists.
#include "engine/core/Log.h"
#include "engine/graphics/BakedLight.h"
#include "engine/graphics/FrameState.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/LODGroup.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Skybox.h"
#include "engine/graphics/StaticBatcher.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace eng::render {

namespace {

// View, stamp and target are shared by the whole pass. SetView and SetCurrentTarget replace them
// per camera, and both scene draws and blits take their camera uniforms and fog mode from this
// view.
View gView;
uint64_t gStamp = 0;
RenderTexture* gTarget = nullptr;

struct PooledTarget {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
};
// Owns the temporaries, so the raw source pointer that RunImageEffects carries from one effect to
// the next stays valid until ReleaseTemporaries.
std::vector<PooledTarget> gPool;

/// A draw with what the renderer needs to sort and light it.
struct Item {
    DrawRequest request;
    int queue = 0;
    float distance = 0;
    int sortingOrder = 0;
    int lights = 0;  // index into the light sets
};

// Lighting worked out once for a renderer's bounds and shared by its requests. The first `count`
// slots are real lights, strongest first; the rest must still hold valid values, because a program
// may read more slots than `count`.
struct LightSet {
    Vec3 ambient{0};
    int count = 0;
    std::array<Vec4, QualitySettings::kMaxPointLights> posRange{};
    std::array<Vec4, QualitySettings::kMaxPointLights> color{};
};

/// Where an unused light slot stands: one metre of range and no colour.
constexpr Vec4 kDarkLight{0, 0, 0, 1};

Vec3 LinearRgb(const Color& c) { return Vec3(SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)); }

/// The brightest enabled sun.
void FindSun(View& view, int cullingMask) {
    // Starting below zero lets a sun of intensity 0 still set the direction. Of equally bright
    // suns the first in the list wins, and with no match the colour stays black.
    float best = -1;
    view.sunColor = Vec3(0);
    for (Light* light : Light::All()) {
        if (light->type != LightType::Directional || !(light->cullingMask & cullingMask)) continue;
        if (light->intensity <= best) continue;
        best = light->intensity;
        // Negated, so the vector points from the scene towards the sun, against the way the light
        // travels.
        view.sunDirection = -light->object().forward();
        view.sunColor = LinearRgb(light->color) * light->intensity;
    }
}

void SetFog(View& view) {
    if (!RenderSettings::fog) {
        // A mode of 0 in w means no fog; the fog colour is then left as the view had it. Otherwise
        // w carries 1, 2 or 3, which FogModeOf rounds back to an int to pick the program variant.
        view.fogParams = Vec4(0);
        return;
    }
    float mode = RenderSettings::fogMode == FogMode::Linear        ? 1.0f
                 : RenderSettings::fogMode == FogMode::Exponential ? 2.0f
                                                                   : 3.0f;
    view.fogParams = {RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity,
                      mode};
    view.fogColor = LinearRgb(RenderSettings::fogColor);
}

// Per axis at most one of the two differences is positive, and clamping at 0 drops axes where the
// point lies within the box. For a box from -1 to 1 and a point at (3, 5, 0) this leaves (2, 4,
// 0), about 4.47; a point inside gives 0.
float DistanceToBox(const Vec3& p, const Bounds& b) {
    return glm::length(glm::max(glm::max(b.min - p, p - b.max), Vec3(0)));
}

/// The point lights that reach a box, strongest first, at most the quality's count.
LightSet LightsFor(const Bounds& bounds, bool baked, int layerBit) {
    LightSet set;
    // Baked geometry already carries its light in its colours, so its ambient stays zero.
    // Otherwise the level's baked light is sampled from the bottom centre of the box, and the
    // global ambient fills in where there is no sample.
    if (!baked) {
        auto sample = BakedLight::SampleBelow(Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
        set.ambient = sample ? *sample : LinearRgb(RenderSettings::ambientLight);
    }
    struct Candidate {
        Light* light;
        float score;
    };
    // A fixed array, because this runs for every visible renderer and batch; the limit is capped
    // at the array's size even if the quality setting asks for more.
    std::array<Candidate, QualitySettings::kMaxPointLights> best{};
    int limit = std::min(QualitySettings::pixelLightCount(), QualitySettings::kMaxPointLights);
    for (Light* light : Light::All()) {
        if (light->type == LightType::Directional || light->intensity <= 0 || !(light->cullingMask & layerBit))
            continue;
        Vec3 p = light->object().position();
        float d = DistanceToBox(p, bounds);
        // Leaving here at the range or beyond keeps the score positive. Intensity 2, range 10 and
        // distance 4 score 2 * (1 - 0.4) = 1.2.
        if (d >= light->range) continue;
        float score = light->intensity * (1 - d / light->range);
        // Insert into the short list, which stays sorted by score.
        int at = set.count;
        while (at > 0 && best[size_t(at - 1)].score < score) --at;
        // With a limit of 2 and scores 5 and 3 held, a light scoring 4 gets at = 1: last is 1,
        // nothing shifts, and the 3 is overwritten. A light scoring 2 gets at = 2 and is dropped.
        // A limit of 0 drops every light here, before the list is touched.
        if (at >= limit) continue;
        int last = std::min(set.count, limit - 1);
        for (int i = last; i > at; --i) best[size_t(i)] = best[size_t(i - 1)];
        best[size_t(at)] = {light, score};
        set.count = std::min(set.count + 1, limit);
    }
    for (int i = 0; i < set.count; ++i) {
        Light* l = best[size_t(i)].light;
        set.posRange[size_t(i)] = Vec4(l->object().position(), l->range);
        set.color[size_t(i)] = Vec4(LinearRgb(l->color) * l->intensity, 1);
    }
    // Three lights run the four's code: the last adds nothing.
    for (int i = set.count; i < QualitySettings::kMaxPointLights; ++i) set.posRange[size_t(i)] = kDarkLight;
    return set;
}

void SendObjectUniforms(GpuProgram& program, const DrawRequest& r, const LightSet& lights) {
    if (program.Has(EngineUniform::ObjectToWorld))
        glUniformMatrix4fv(program.Location(EngineUniform::ObjectToWorld), 1, GL_FALSE,
                           glm::value_ptr(r.objectToWorld));
    if (program.Has(EngineUniform::NormalMatrix)) {
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: a
        // scale of (2, 1, 1) stretches positions along x but multiplies a normal's x by 0.5.
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(r.objectToWorld)));
        glUniformMatrix3fv(program.Location(EngineUniform::NormalMatrix), 1, GL_FALSE, glm::value_ptr(normal));
    }
    if (program.Has(EngineUniform::Ambient))
        glUniform3fv(program.Location(EngineUniform::Ambient), 1, &lights.ambient[0]);
    if (program.Has(EngineUniform::Baked)) glUniform1f(program.Location(EngineUniform::Baked), r.baked ? 1.0f : 0.0f);
    if (program.Has(EngineUniform::PointCount)) glUniform1i(program.Location(EngineUniform::PointCount), lights.count);
    // The slot count is the one the program was compiled for, which can exceed the number of
    // lights. The padding written by LightsFor fills the difference; without it the shader would
    // read stale lights.
    if (int slots = ProgramKind::LightsCompiledFor(lights.count); slots > 0) {
        if (program.Has(EngineUniform::PointPosRange))
            glUniform4fv(program.Location(EngineUniform::PointPosRange), slots, &lights.posRange[0][0]);
        if (program.Has(EngineUniform::PointColor))
            glUniform4fv(program.Location(EngineUniform::PointColor), slots, &lights.color[0][0]);
    }
    if (r.bones && !r.bones->empty() && program.Has(EngineUniform::Bones))
        glUniform4fv(program.Location(EngineUniform::Bones), GLsizei(r.bones->size()), &(*r.bones)[0][0]);
}

/// The view's fog as the number its programs are compiled for.
int FogModeOf(const View& view) { return int(std::lround(view.fogParams.w)); }

// The kind gathers what selects a program variant: skinning, light count, fog and baked light.
// `current` is carried from item to item so that neighbours with the same program skip
// glUseProgram. The request's mesh and material must be non-null and outlive the sort, since items
// hold bare pointers.
void DrawItem(const Item& item, const LightSet& lights, GpuProgram*& current) {
    const DrawRequest& r = item.request;
    const Shader* shader = r.material->shader().get();
    if (!shader || !gpu::BindMesh(*r.mesh)) return;
    ProgramKind kind;
    kind.skinned = r.bones != nullptr;
    kind.pointLights = lights.count;
    kind.fogMode = FogModeOf(CurrentView());
    kind.baked = r.baked;
    const auto& passes = shader->passes();
    for (size_t p = 0; p < passes.size(); ++p) {
        GpuProgram* program = ProgramFor(*shader, int(p), passes[p], kind);
        if (!program) continue;
        if (program != current) {
            glUseProgram(program->name);
            current = program;
        }
        // The uniform calls act on the program in use, so they have to follow glUseProgram. View
        // uniforms go out once per view, object uniforms on every draw.
        SendViewUniforms(*program);
        SendObjectUniforms(*program, r, lights);
        program->BindProperties(passes[p], shader, &r.material->values(), r.mainTexture);
        gpu::ApplyPassState(passes[p]);
        if (!gpu::BindMesh(*r.mesh)) return;
        // A static batch gives its own index run; otherwise the submesh's count is used. The count
        // here feeds only the triangle statistic, three indices to a triangle.
        uint32_t count = r.indexCount ? r.indexCount : r.mesh->GetSubMesh(r.subMesh).indexCount;
        if (r.indexCount)
            gpu::DrawIndices(r.firstIndex, r.indexCount);
        else
            gpu::DrawSubMesh(*r.mesh, r.subMesh);
        ++Stats().drawCalls;
        Stats().triangles += int(count / 3);
    }
}

/// Which renderers of each level-of-detail group this camera does not draw.
void ApplyLevelsOfDetail(const Camera& camera) {
    // lodHidden is one flag per renderer, not per camera, so it has to be worked out again before
    // each camera's culling. A level that matches no index hides the whole group.
    for (LODGroup* group : LODGroup::All()) {
        int level = group->LevelFor(camera);
        for (size_t i = 0; i < group->lods.size(); ++i)
            for (auto& r : group->lods[i].renderers)
                if (Renderer* renderer = r.Get()) renderer->lodHidden = int(i) != level;
    }
}

std::shared_ptr<Material> SkyFor(const Camera& camera) {
    // The camera's own enabled skybox with a material wins over the scene-wide one; the result may
    // be null.
    if (auto* sky = camera.GetComponent<Skybox>(); sky && sky->enabled() && sky->material) return sky->material;
    return RenderSettings::skybox;
}

void DrawSky(const Material& sky) {
    const Shader* shader = sky.shader().get();
    if (!shader) return;
    const auto& passes = shader->passes();
    for (size_t p = 0; p < passes.size(); ++p) {
        GpuProgram* program = ProgramFor(*shader, int(p), passes[p], {});
        glUseProgram(program->name);
        SendViewUniforms(*program);
        program->BindProperties(passes[p], shader, &sky.values(), nullptr);
        gpu::ApplyBlitState(passes[p]);
        gpu::DrawFullscreenTriangle();
        ++Stats().drawCalls;
    }
}

void Clear(const Camera& camera) {
    // The background is stored sRGB-encoded and is made linear before clearing. Skybox cameras
    // clear to it as well, so it shows when there is no sky to draw.
    Color background = SrgbToLinear(camera.backgroundColor);
    switch (camera.clearFlags) {
        case CameraClear::Skybox:
        case CameraClear::SolidColor: gpu::Clear(true, true, background); break;
        case CameraClear::Depth: gpu::Clear(false, true, background); break;
        case CameraClear::Nothing: break;
    }
    if (camera.clearFlags == CameraClear::Skybox)
        if (auto sky = SkyFor(camera)) DrawSky(*sky);
}

View ViewOf(const Camera& camera, glm::ivec2 targetSize) {
    View v;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    v.position = camera.object().position();
    v.nearPlane = camera.nearClipPlane;
    v.farPlane = camera.farClipPlane;
    v.targetSize = targetSize;
    FindSun(v, camera.cullingMask);
    SetFog(v);
    return v;
}

/// Collects, sorts and draws what the camera sees.
void DrawScene(Camera& camera) {
    ApplyLevelsOfDetail(camera);
    Frustum frustum = camera.frustum();
    std::vector<Item> items;
    std::vector<LightSet> lightSets;
    std::vector<DrawRequest> requests;
    Vec3 eye = camera.object().position();
    // Turns the gathered requests into items and empties the list for the next renderer. All
    // requests of one call share a light set, and a single baked one sets the ambient of that set
    // to zero. Items refer to the set by index, because lightSets may reallocate as it grows.
    auto add = [&](const Bounds& bounds, int layer, int sortingOrder) {
        bool anyBaked = false;
        for (auto& r : requests) anyBaked |= r.baked;
        lightSets.push_back(LightsFor(bounds, anyBaked, 1 << layer));
        float distance = math::Distance(eye, bounds.Center());
        for (auto& r : requests)
            items.push_back({r, r.material->renderQueue(), distance, sortingOrder, int(lightSets.size() - 1)});
        requests.clear();
    };
    // Batches first: a member that moved leaves its batch here and draws alone below.
    StaticBatcher::Collect(camera, frustum, [&](const Bounds& bounds, int layer, std::vector<DrawRequest>& batch) {
        // The batch takes the place of `requests`, which must be empty between calls; add() clears
        // it again.
        requests = std::move(batch);
        add(bounds, layer, 0);
    });
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->batched || renderer->lodHidden || renderer->hidden) continue;
        int layer = renderer->object().layer;
        if (!(camera.cullingMask & (1 << layer))) continue;
        Bounds bounds = renderer->bounds();
        if (!frustum.Intersects(bounds)) continue;
        // Marked only after the hidden flags, layer and frustum tests have passed. isVisible()
        // then holds for this frame and the next: marked in 7, it is still true in 8 and false in
        // 9.
        renderer->MarkVisible(Renderer::currentFrame());
        renderer->CollectDraws(camera, requests);
        add(bounds, layer, renderer->sortingOrder);
    }
    // Opaque front to back (the depth test then skips hidden pixels),
    // transparent back to front.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // The queue decides first. Within it, opaque items at distances 5 and 9 draw as 5, 9 and
        // transparent ones as 9, 5, so that the nearer surface blends over the farther. Sorting
        // order breaks only exact ties among transparent items; remaining ties keep collection
        // order, batches first.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= RenderQueue::kFirstTransparent) {
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.sortingOrder < b.sortingOrder;
        }
        return a.distance < b.distance;
    });
    // Starts as null because the sky or an earlier blit may have left another program in use.
    GpuProgram* current = nullptr;
    bool opaqueMarked = false;
    for (const Item& item : items) {
        // The items are sorted by queue, so the first transparent one ends the opaque part. With
        // no transparent items the mark after the loop closes the opaque part instead.
        if (!opaqueMarked && item.queue >= RenderQueue::kFirstTransparent) {
            MarkPart(Graphics::FramePart::Opaque);
            opaqueMarked = true;
        }
        DrawItem(item, lightSets[size_t(item.lights)], current);
    }
    MarkPart(opaqueMarked ? Graphics::FramePart::Transparent : Graphics::FramePart::Opaque);
}

bool HasRenderImage(const Component& c) { return c.enabled() && (c.GetClass().steps & kStepRenderImage); }

void RunPreRender(Camera& camera) {
    // The enabled test comes right before each call, so a component that an earlier OnPreRender
    // switched off is skipped.
    for (auto& c : camera.object().components())
        if (c->enabled() && !c->lifecycle().destroyed && (c->GetClass().steps & kStepPreRender))
            World::Get().Invoke(c.get(), "OnPreRender", [&] { c->OnPreRender(); });
}

/// Each effect reads the image so far and writes a fresh one; the last
/// result goes back into the camera's target.
void RunImageEffects(Camera& camera, RenderTexture& target) {
    // The effects are gathered before any runs, so the chain's length is fixed up front. With
    // effects A and B the picture goes target, first temporary, second temporary, and back to the
    // target. Each Temporary call marks its texture in use, so an effect is not handed its own
    // source as destination.
    std::vector<Component*> effects;
    for (auto& c : camera.object().components())
        if (!c->lifecycle().destroyed && HasRenderImage(*c)) effects.push_back(c.get());
    if (effects.empty()) return;
    RenderTexture* source = &target;
    for (Component* effect : effects) {
        auto destination = Temporary(target.width(), target.height(), target.format());
        SetCurrentTarget(destination.get());
        World::Get().Invoke(effect, "OnRenderImage", [&] { effect->OnRenderImage(source, destination.get()); });
        source = destination.get();
    }
    Blit(source, &target, nullptr, -1);
}

void RunCommandLists(Camera& camera, CameraEvent event, RenderTexture& target) {
    // Commands run in list order, so a global set by one command is seen by the blits after it.
    // Globals are not reset here and carry over to later cameras.
    for (auto& list : camera.GetCommandLists(event)) {
        for (auto& command : list->commands()) {
            switch (command.kind) {
                case CommandList::Command::Kind::Blit: {
                    Texture* source =
                        command.source.kind == BlitSource::Kind::CameraTarget ? &target : command.source.texture.get();
                    if (command.destination.get() == source) continue;  // a copy onto itself reads what it writes
                    Blit(source, command.destination.get(), command.material.get(), command.pass);
                    break;
                }
                case CommandList::Command::Kind::GlobalTexture:
                    Shader::SetGlobalTexture(command.name, command.texture);
                    break;
                case CommandList::Command::Kind::GlobalFloat:
                    Shader::SetGlobalFloat(command.name, command.value);
                    break;
            }
        }
    }
}

}  // namespace

const View& CurrentView() { return gView; }

void SetView(View view) {
    // The stamp is what tells programs that their view uniforms are out of date. Any change to the
    // view has to come through here; a write to gView alone would leave programs drawing with the
    // old matrices.
    view.stamp = ++gStamp;
    gView = view;
}

void SendViewUniforms(GpuProgram& program) {
    // Each program remembers the last stamp it received, so many draws with one program upload
    // these values once per view. The program must already be in use. Time is part of this set and
    // is therefore refreshed only with a new view.
    if (program.cameraStamp == gView.stamp) return;
    program.cameraStamp = gView.stamp;
    auto matrix = [&](EngineUniform u, const Mat4& m) {
        if (program.Has(u)) glUniformMatrix4fv(program.Location(u), 1, GL_FALSE, glm::value_ptr(m));
    };
    auto vec3 = [&](EngineUniform u, const Vec3& v) {
        if (program.Has(u)) glUniform3fv(program.Location(u), 1, &v[0]);
    };
    auto vec4 = [&](EngineUniform u, const Vec4& v) {
        if (program.Has(u)) glUniform4fv(program.Location(u), 1, &v[0]);
    };
    matrix(EngineUniform::MatrixVP, gView.viewProjection);
    matrix(EngineUniform::MatrixV, gView.view);
    matrix(EngineUniform::MatrixP, gView.projection);
    vec3(EngineUniform::CameraPos, gView.position);
    float t = float(Time::time);
    // The same time at four speeds: at t = 2 the shader gets (0.1, 2, 4, 6).
    vec4(EngineUniform::Time, Vec4(t / 20, t, t * 2, t * 3));
    Vec2 size(gView.targetSize);
    // The size is that of the whole target, even for a camera that covers only part of it: 1920 by
    // 1080 gives (1920, 1080, 1/1920, 1/1080).
    vec4(EngineUniform::ScreenParams, Vec4(size, 1.0f / size.x, 1.0f / size.y));
    vec4(EngineUniform::ZBufferParams, Vec4(gView.nearPlane, gView.farPlane, 0, 0));
    vec3(EngineUniform::SunDirection, gView.sunDirection);
    vec3(EngineUniform::SunColor, gView.sunColor);
    vec3(EngineUniform::FogColor, gView.fogColor);
    vec4(EngineUniform::FogParams, gView.fogParams);
}

RenderTexture* CurrentTarget() { return gTarget; }
void SetCurrentTarget(RenderTexture* target) { gTarget = target; }

std::shared_ptr<RenderTexture> Temporary(int width, int height, TextureFormat format) {
    // Only an idle texture of exactly this size and format is reused, and it is not cleared, so it
    // still holds its last picture. New ones are made without depth.
    for (auto& pooled : gPool) {
        auto& t = *pooled.texture;
        if (!pooled.inUse && t.width() == width && t.height() == height && t.format() == format) {
            pooled.inUse = true;
            return pooled.texture;
        }
    }
    auto texture = RenderTexture::Create(width, height, 0, format);
    texture->name = "temporary";
    gPool.push_back({texture, true});
    return texture;
}

void ReleaseTemporaries() {
    // Targets unused for a frame go; the rest wait for the next frame's effects.
    std::erase_if(gPool, [](const PooledTarget& p) { return !p.inUse; });
    // Meant to run once per frame: a texture taken in frame 1 turns idle at that frame's end and
    // is dropped at the end of frame 2 unless it was taken again. Without a context the whole pool
    // goes.
    for (auto& p : gPool) p.inUse = false;
    if (!gpu::Context()) gPool.clear();
}

// Says whether anything reads this camera's finished picture: a depth request, a command list or
// an enabled image effect. Such a camera needs a texture as target, as RenderCamera runs those
// steps only when it has one.
bool UsesItsPicture(const Camera& camera) {
    if (camera.depthTextureMode & DepthTextureMode::kDepth) return true;
    for (auto event : {CameraEvent::BeforeImageEffects, CameraEvent::AfterImageEffects, CameraEvent::AfterEverything})
        if (!camera.GetCommandLists(event).empty()) return true;
    for (auto& c : camera.object().components())
        if (!c->lifecycle().destroyed && HasRenderImage(*c)) return true;
    return false;
}

bool RenderCamera(Camera& camera, RenderTexture* target, glm::ivec2 size) {
    // Runs before the view is built, so a camera moved or changed in OnPreRender is drawn with its
    // new values.
    RunPreRender(camera);
    if (!camera.IsActiveAndEnabled()) return false;  // a pre-render step may switch it off
    SetView(ViewOf(camera, size));
    SetCurrentTarget(target);
    gpu::BindTarget(target);
    Rect r = camera.rect;
    // Edges are rounded, not widths, so that neighbouring cameras meet without gap or overlap. On
    // a target 101 wide, halves give 0 to 51 and 51 to 101; rounding each width would give 51
    // twice, one pixel too many.
    int x0 = int(std::lround(math::Clamp01(r.x) * size.x));
    int y0 = int(std::lround(math::Clamp01(r.y) * size.y));
    int x1 = int(std::lround(math::Clamp01(r.x + r.width) * size.x));
    int y1 = int(std::lround(math::Clamp01(r.y + r.height) * size.y));
    // A rectangle that clamps or rounds to nothing draws nothing and reports false.
    if (x1 <= x0 || y1 <= y0) return false;
    bool partial = x0 > 0 || y0 > 0 || x1 < size.x || y1 < size.y;
    gpu::Viewport(x0, y0, x1 - x0, y1 - y0);
    // The clear obeys the scissor, so a camera that covers part of the
    // target clears only its part.
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
    }
    Clear(camera);
    MarkPart(Graphics::FramePart::Clear);
    DrawScene(camera);
    // Switched off before the effects, which write whole textures and would otherwise be cut to
    // this camera's rectangle.
    if (partial) glDisable(GL_SCISSOR_TEST);
    // Drawn straight into the window only while nothing reads the picture; a
    // pre-render step that adds such a reader is served from the next frame,
    // which goes through the picture again.
    if (target) {
        // Published after the scene is drawn and before the command lists and effects, which may
        // sample it.
        if (camera.depthTextureMode & DepthTextureMode::kDepth) {
            camera.SetLastDepth(target->depthTexture());
            Shader::SetGlobalTexture("_CameraDepthTexture", target->depthTexture());
        }
        RunCommandLists(camera, CameraEvent::BeforeImageEffects, *target);
        RunImageEffects(camera, *target);
        RunCommandLists(camera, CameraEvent::AfterImageEffects, *target);
        RunCommandLists(camera, CameraEvent::AfterEverything, *target);
    }
    MarkPart(Graphics::FramePart::Effects);
    SetCurrentTarget(nullptr);
    return true;
}

namespace {

/// The plain copy for each treatment of sRGB.
Material* CopyMaterial(SrgbCopy srgb) {
    // Built on first use and kept. The enum's value is the index, so the order here must follow
    // that of SrgbCopy.
    static const std::array<std::shared_ptr<Material>, 3> copies{
        std::make_shared<Material>(Shader::Find("Hidden/BlitCopy")),
        std::make_shared<Material>(Shader::Find("Hidden/BlitEncode")),
        std::make_shared<Material>(Shader::Find("Hidden/BlitDecode")),
    };
    return copies[size_t(srgb)].get();
}

}  // namespace

// Draws a fullscreen triangle with the source bound as main texture; without a material the plain
// copy for `srgb` is used. A negative pass runs all passes in order. For a null destination no
// viewport is set here.
void Blit(Texture* source, RenderTexture* destination, Material* material, int pass, SrgbCopy srgb) {
    if (!material) material = CopyMaterial(srgb);
    const Shader* shader = material->shader().get();
    if (!shader) return;
    gpu::BindTarget(destination);
    if (destination) {
        gpu::Viewport(0, 0, destination->width(), destination->height());
    }
    const auto& passes = shader->passes();
    for (size_t p = 0; p < passes.size(); ++p) {
        if (pass >= 0 && int(p) != pass) continue;
        ProgramKind kind;
        kind.fogMode = FogModeOf(CurrentView());
        GpuProgram* program = ProgramFor(*shader, int(p), passes[p], kind);
        glUseProgram(program->name);
        SendViewUniforms(*program);
        if (program->Has(EngineUniform::SrgbOutput))
            glUniform1f(program->Location(EngineUniform::SrgbOutput),
                        srgb == SrgbCopy::Encode ? 1.0f : (srgb == SrgbCopy::Decode ? -1.0f : 0.0f));
        program->BindProperties(passes[p], shader, &material->values(), source);
        gpu::ApplyBlitState(passes[p]);
        gpu::DrawFullscreenTriangle();
        ++Stats().drawCalls;
    }
    // Reached after the loop has skipped every pass: pass 2 of a shader with passes 0 and 1 draws
    // nothing and is logged.
    if (pass >= int(passes.size())) Log::Error("Blit: shader '{}' has no pass {}", shader->name, pass);
}

}  // namespace eng::render
