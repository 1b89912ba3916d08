/*
 * Builds materials from a shader or a YAML description and answers lookups of their values.
 * Setters turn a property name into its ShaderIds id and store under it in values_; getters look
 * there first, and the numeric ones then try the shader's defaults. Parse goes through the same
 * setters as code does, so a loaded material behaves like one made by hand. Once the text is a
 * mapping, a bad entry costs only that entry.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/YamlNumbers.h"
#include "engine/yaml/Yaml.h"

namespace eng {

using yaml::Node;

namespace {

const char* const kFallbackShader = "Standard";

/// Colours and vectors of two to four numbers; a missing w is `defaultW`.
bool ReadVector(const Node& node, Vec4& out, float defaultW) {
    // Filled before reading, so components the list leaves out keep these values: [1, 2] with a
    // defaultW of 0 ends as (1, 2, 0, 0).
    out = Vec4(0, 0, 0, defaultW);
    return ReadYamlVector(node, out, 2);
}

std::shared_ptr<Shader> ShaderOrFallback(std::shared_ptr<Shader> shader) {
    // The fallback lookup can itself come back null, which is why code that reads shader_ tests it
    // first.
    return shader ? std::move(shader) : Shader::Find(kFallbackShader);
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(ShaderOrFallback(std::move(shader))) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) Log::Error("Material: no shader '{}'; using {}", shaderName, kFallbackShader);
    // A null shader is passed on as it is, since the constructor puts the fallback in. The name
    // below stays the one asked for even then.
    auto material = std::make_shared<Material>(shader);
    material->name = std::string(shaderName);
    return material;
}

// The implicit copy constructor also takes the name and the queue override. The shader itself is
// shared, not duplicated.
std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

// Values and a queue override survive the change; without an override, renderQueue() follows the
// new shader.
void Material::SetShader(std::shared_ptr<Shader> shader) { shader_ = ShaderOrFallback(std::move(shader)); }

void Material::SetFloat(std::string_view p, float v) {
    // A float travels in x, where GetFloat reads it back.
    values_.Set(ShaderIds::Of(p), PropertyType::Float, Vec4(v, 0, 0, 0));
}
void Material::SetColor(std::string_view p, const Color& c) {
    values_.Set(ShaderIds::Of(p), PropertyType::Color, c.ToVec4());
}
void Material::SetVector(std::string_view p, const Vec4& v) { values_.Set(ShaderIds::Of(p), PropertyType::Vector, v); }
void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    values_.SetTexture(ShaderIds::Of(p), std::move(t));
}

// The type a value was set with is not checked: GetFloat on a property set as the vector (3, 4, 0,
// 0) gives 3. `type` matters only when neither the material nor the shader knows the name.
Vec4 Material::ValueOf(std::string_view property, PropertyType type) const {
    int id = ShaderIds::Of(property);
    if (const ShaderValue* v = values_.Find(id)) return v->value;
    if (shader_)
        if (const ShaderProperty* p = shader_->FindProperty(id)) return p->value;
    return type == PropertyType::Color ? Vec4(0, 0, 0, 0) : Vec4(0);
}

float Material::GetFloat(std::string_view p) const { return ValueOf(p, PropertyType::Float).x; }
Color Material::GetColor(std::string_view p) const { return Color::FromVec4(ValueOf(p, PropertyType::Color)); }
Vec4 Material::GetVector(std::string_view p) const { return ValueOf(p, PropertyType::Vector); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    // Only the material's own textures are looked at; the shader's defaults are not consulted, so
    // callers must expect nullptr.
    if (const ShaderValue* v = values_.Find(ShaderIds::Of(property))) return v->texture;
    return nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    // A name that was set counts even if the shader does not declare it.
    return values_.Find(ShaderIds::Of(property)) || (shader_ && shader_->HasProperty(property));
}

// ---------------------------------------------------------------- the file

std::shared_ptr<Material> Material::Parse(std::string_view text, const std::string& name) {
    std::string error;
    auto root = yaml::Parse(text, name + ".yaml", error);
    if (!root) {
        Log::Error("Material '{}' cannot be read: {}", name, error);
        return nullptr;
    }
    if (!root->IsMapping()) {
        Log::Error("{}: material '{}' is a mapping of its shader and values", root->Where(), name);
        return nullptr;
    }
    std::shared_ptr<Shader> shader;
    // Leaving the key out falls back without a message; only a name that matches no shader is
    // logged.
    if (const Node* s = root->Find("shader")) {
        shader = Shader::Find(s->scalar);
        if (!shader)
            Log::Error("{}: material '{}': no shader '{}'; using {}", s->Where(), name, s->scalar, kFallbackShader);
    }
    auto material = std::make_shared<Material>(shader);
    material->name = name;
    auto bad = [&](const Node& at, std::string_view what) {
        Log::Error("{}: material '{}': {}", at.Where(), name, what);
    };
    if (const Node* c = root->Find("color")) {
        Vec4 v;
        // A colour of three numbers is opaque: [0.8, 0.6, 0.4] gets an alpha of 1.
        if (ReadVector(*c, v, 1))
            material->SetColor(Color::FromVec4(v));
        else
            bad(*c, "color is a list of 3 or 4 numbers");
    }
    if (const Node* t = root->Find("texture")) {
        if (auto texture = Resources::Load<Texture>(t->scalar))
            material->SetMainTexture(texture);
        else
            bad(*t, "no picture '" + t->scalar + "'");
    }
    // Applied after the short `color` and `texture` keys, which write _Color and _MainTex, so the
    // same names listed in these maps are set last.
    if (const Node* textures = root->Find("textures")) {
        for (auto& [key, value] : textures->entries) {
            if (auto texture = Resources::Load<Texture>(value.scalar))
                material->SetTexture(key.scalar, texture);
            else
                bad(value, "no picture '" + value.scalar + "' for " + key.scalar);
        }
    }
    if (const Node* floats = root->Find("floats")) {
        for (auto& [key, value] : floats->entries) {
            float f = 0;
            if (ReadYamlNumber(value, f))
                material->SetFloat(key.scalar, f);
            else
                bad(value, key.scalar + " is a number");
        }
    }
    if (const Node* colors = root->Find("colors")) {
        for (auto& [key, value] : colors->entries) {
            Vec4 v;
            if (ReadVector(value, v, 1))
                material->SetColor(key.scalar, Color::FromVec4(v));
            else
                bad(value, key.scalar + " is a colour of 3 or 4 numbers");
        }
    }
    if (const Node* vectors = root->Find("vectors")) {
        for (auto& [key, value] : vectors->entries) {
            Vec4 v;
            // Unlike colours, a vector's missing w is 0.
            if (ReadVector(value, v, 0))
                material->SetVector(key.scalar, v);
            else
                bad(value, key.scalar + " is a list of 2 to 4 numbers");
        }
    }
    if (const Node* t = root->Find("transparent")) {
        bool transparent = false;
        // `transparent: false` leaves renderQueue_ at -1, so the shader's queue still holds.
        if (t->AsBool(transparent) && transparent) material->SetRenderQueue(RenderQueue::kTransparent);
    }
    // Read after `transparent` so that an explicit number wins: with `transparent: true` and
    // `renderQueue: 2500` the material ends at 2500. A negative number means the shader's queue
    // again.
    if (const Node* q = root->Find("renderQueue")) {
        int queue = 0;
        if (q->AsInt(queue))
            material->SetRenderQueue(queue);
        else
            bad(*q, "renderQueue is a whole number");
    }
    return material;
}

std::shared_ptr<Material> Material::LoadResource(const ResourceFile& file) {
    auto text = file.ReadAll();
    if (!text) return nullptr;
    // The resource path becomes the material's name and so appears in every message Parse logs.
    return Parse(*text, file.path);
}

}  // namespace eng
