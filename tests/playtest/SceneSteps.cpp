// Route verbs that change how a scene looks, for pictures of a feature on
// and off: the shader level, switching objects and components, and moving
// an object (a camera to another view).
#include "engine/core/Text.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

constexpr int kCostlyShaderLevel = 600;

void ShaderLevel(const RouteLine& line, RouteContext& context) {
    // lod N: sets the level as the in-game interface does, telling the player camera.
    int level = 0;
    if (line.words.size() < 2 || !eng::text::ParseInt(line.words[1], level)) return context.Fail(line, "lod LEVEL");
    eng::Shader::SetGlobalMaximumLOD(level);
    eng::Object* camera = FindObject("PlayerCamera");
    if (!camera) return context.Fail(line, "no PlayerCamera to tell");
    camera->SendMessage("TurnSSR", eng::Value(level >= kCostlyShaderLevel), true);
}

void Switch(const RouteLine& line, RouteContext& context) {
    // switch PATH on|off, or switch PATH.Class on|off for one component
    auto& w = line.words;
    if (w.size() < 3 || (w[2] != "on" && w[2] != "off")) return context.Fail(line, "switch PATH[.Class] on|off");
    bool on = w[2] == "on";
    std::string path = w[1];
    std::string className;
    if (size_t dot = path.rfind('.'); dot != std::string::npos) {
        className = path.substr(dot + 1);
        path.resize(dot);
    }
    eng::Object* object = FindObject(path);
    if (!object) return context.Fail(line, "no object at '" + path + "'");
    if (className.empty()) return object->SetActive(on);
    eng::Component* component = FindComponent(object, className);
    if (!component) return context.Fail(line, "no " + className + " on '" + path + "'");
    component->SetEnabled(on);
}

void Pose(const RouteLine& line, RouteContext& context) {
    // pose PATH X Y Z [PITCH YAW ROLL]
    auto& w = line.words;
    float v[6] = {0, 0, 0, 0, 0, 0};
    size_t count = w.size() >= 8 ? 6 : 3;
    if (w.size() < 5) return context.Fail(line, "pose PATH X Y Z [PITCH YAW ROLL]");
    for (size_t i = 0; i < count; ++i)
        if (!eng::text::ParseFloat(w[2 + i], v[i])) return context.Fail(line, "'" + w[2 + i] + "' is not a number");
    eng::Object* object = FindObject(w[1]);
    if (!object) return context.Fail(line, "no object at '" + w[1] + "'");
    object->SetPosition({v[0], v[1], v[2]});
    if (count == 6) object->SetEulerAngles({v[3], v[4], v[5]});
}

}  // namespace

KV_ROUTE_STEP(ShaderLevel, "lod", ShaderLevel);
KV_ROUTE_STEP(Switch, "switch", Switch);
KV_ROUTE_STEP(Pose, "pose", Pose);

}  // namespace playtest
