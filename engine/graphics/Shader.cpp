/*
 * Turns a YAML description into a Shader: properties, queue and levels of passes, with each pass's
 * GLSL loaded and its includes expanded. Find and LoadResource both lead to Parse, which hands the
 * parsed tree to Reader. Parse returns null only when the YAML cannot be read; a description with
 * faults inside still gives a shader with the parts that were understood. Property names become
 * ints through one locked table, and those ids key shader properties and global values alike. When
 * drawing, passes() picks the level that the LOD caps allow.
 */
#include "engine/graphics/Shader.h"

#include "engine/core/Log.h"
#include "engine/graphics/BuiltinShaders.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/ShaderValues.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/YamlNumbers.h"
#include "engine/scene/ClassWide.h"
#include "engine/yaml/Yaml.h"

#include <map>
#include <mutex>

namespace eng {

using yaml::Node;

// ---------------------------------------------------------------- property ids

namespace ShaderIds {

namespace {
// Two views of one numbering: ids maps a name to its index in names. Entry 0 is taken from the
// start, so real ids begin at 1 and 0 can stand for no property. Entries are not removed, so an id
// stays good for the whole run.
struct Table {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names{""};
};
Table& Ids() {
    static Table table;
    return table;
}
}  // namespace

// Looks up and registers in one step under the lock, so two threads asking for a new name get the
// same id. Merely asking about an unknown name also gives it an id.
int Of(std::string_view name) {
    auto& t = Ids();
    std::lock_guard lock(t.mutex);
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& NameOf(int id) {
    auto& t = Ids();
    std::lock_guard lock(t.mutex);
    return (id > 0 && id < int(t.names.size())) ? t.names[size_t(id)] : t.names[0];
}

}  // namespace ShaderIds

// --------------------------------------------------------------------- reading

namespace {

constexpr int kDefaultLod = 600;
constexpr int kMaxIncludeDepth = 8;
ClassWide<int> gGlobalLod{kDefaultLod};

// A lone number sets only x and leaves the rest as the caller prepared it: `color: 0.5` becomes
// (0.5, 0, 0, 1).
bool ReadNumbers(const Node& node, Vec4& out) {
    if (node.IsScalar()) return ReadYamlNumber(node, out.x);
    return ReadYamlVector(node, out, 1);
}

/// The text of a shader source file below "Shaders/": the resource folder's first, then the engine's own.
std::optional<std::string> SourceText(std::string_view fileName) {
    std::string path = "Shaders/" + std::string(fileName);
    static constexpr std::array<std::string_view, 1> kSource{".glsl"};
    // The extension is handed to the resource search separately, so it is cut off here: "Fog.glsl"
    // is looked up as "Shaders/Fog". The built-in lookup below uses the name as written.
    if (path.ends_with(".glsl")) path.resize(path.size() - 5);
    if (auto file = Resources::FindFile(path, kSource))
        if (auto text = file->ReadAll()) return text;
    if (auto builtin = BuiltinShaderFile(std::string(fileName))) return std::string(*builtin);
    return std::nullopt;
}

constexpr std::string_view kEngineLibrary = "Korvath.glsl";

/// Replaces `#include "X"` lines by the file's text. `authored` gathers the
/// lines that are not the engine library's, to see which of its helpers the
/// pass calls.
bool ExpandIncludes(std::string& text, const std::string& shaderName, int depth, std::string& authored) {
    // Builds the result aside and replaces `text` only at the end, so a failed include leaves it
    // untouched. Each line ends with a newline in the result, even a last line that had none.
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        size_t hash = line.find_first_not_of(" \t");
        if (hash != std::string_view::npos && line.substr(hash).starts_with("#include")) {
            // No quotes or a single one make q1 equal q2 and leave the name empty, which is
            // reported below. For `#include "A.glsl"` the quotes are at 9 and 16, giving the 6
            // characters between them.
            size_t q1 = line.find('"'), q2 = line.rfind('"');
            std::string name = (q1 != q2) ? std::string(line.substr(q1 + 1, q2 - q1 - 1)) : "";
            auto included = name.empty() ? std::nullopt : SourceText(name);
            // The depth limit ends files that include each other in a circle. There is no guard
            // against repeats: a file included twice is pasted twice.
            if (!included || depth >= kMaxIncludeDepth) {
                Log::Error("Shader '{}': cannot include '{}'", shaderName, name);
                return false;
            }
            // The engine library's text, with whatever it includes in turn, is gathered into a
            // string that is thrown away, so its own helper definitions do not count as uses.
            std::string ignored;
            if (!ExpandIncludes(*included, shaderName, depth + 1, name == kEngineLibrary ? ignored : authored))
                return false;
            out += *included;
            out += "\n";
        } else {
            out.append(line);
            out += '\n';
            authored.append(line);
            authored += '\n';
        }
        start = end + 1;
    }
    text = std::move(out);
    return true;
}

template <class E>
bool ReadChoice(const Node* node, std::initializer_list<std::pair<std::string_view, E>> choices, E& out) {
    // A missing setting keeps the default and counts as understood; only an unknown word fails,
    // and then `out` is unchanged.
    if (!node) return true;
    for (auto& [name, value] : choices) {
        if (node->scalar == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// Walks the parsed tree and fills one Shader. Problems are logged with their place in the file,
// and reading goes on with the next property or pass where it can.
class Reader {
public:
    explicit Reader(Shader& shader) : shader_(shader) {}

    void Read(const Node& root) {
        if (!root.IsMapping()) return Problem(root, "a shader is a mapping of its queue, properties and passes");
        if (const Node* q = root.Find("queue")) ReadQueue(*q);
        if (const Node* lod = root.Find("maximumLOD")) lod->AsInt(shader_.maximumLOD);
        if (const Node* props = root.Find("properties")) ReadProperties(*props);
        // With `lods` present a top-level `passes` is ignored; without it, the passes form a
        // single level at the default lod.
        if (const Node* lods = root.Find("lods")) {
            for (auto& level : lods->items) ReadLevel(level);
        } else if (const Node* passes = root.Find("passes")) {
            ShaderLevel level;
            ReadPasses(*passes, level);
            shader_.levels.push_back(std::move(level));
        } else {
            Problem(root, "a shader needs passes (or lods with passes)");
        }
        // passes() takes the first level under the cap, so the highest must come first. Levels of
        // equal lod keep their order in the file.
        std::stable_sort(shader_.levels.begin(), shader_.levels.end(),
                         [](const ShaderLevel& a, const ShaderLevel& b) { return a.lod > b.lod; });
    }

private:
    void Problem(const Node& node, std::string_view what) {
        Log::Error("{}: shader '{}': {}", node.Where(), shader_.name, what);
    }

    void ReadQueue(const Node& node) {
        static const std::map<std::string, int, std::less<>> kNamed{{"background", RenderQueue::kBackground},
                                                                    {"geometry", RenderQueue::kGeometry},
                                                                    {"alphatest", RenderQueue::kAlphaTest},
                                                                    {"transparent", RenderQueue::kTransparent},
                                                                    {"overlay", RenderQueue::kOverlay}};
        // Names match exactly, in lower case; anything else has to be an integer.
        if (auto it = kNamed.find(node.scalar); it != kNamed.end()) {
            shader_.renderQueue = it->second;
        } else if (!node.AsInt(shader_.renderQueue)) {
            Problem(node, "queue is a number or background, geometry, alphatest, transparent, overlay");
        }
    }

    void ReadProperties(const Node& node) {
        for (auto& [key, value] : node.entries) {
            ShaderProperty p;
            p.name = key.scalar;
            p.id = ShaderIds::Of(p.name);
            // Exactly one entry is required, since its key is the type and front() is read next. A
            // bad property is skipped and the others are still read.
            if (!value.IsMapping() || value.entries.size() != 1) {
                Problem(value, "a property is {float: x}, {color: [r, g, b, a]}, {vector: [...]} or {texture: name}");
                continue;
            }
            auto& [kind, v] = value.entries.front();
            bool ok = true;
            if (kind.scalar == "float") {
                p.type = PropertyType::Float;
                ok = ReadYamlNumber(v, p.value.x);
            } else if (kind.scalar == "color") {
                p.type = PropertyType::Color;
                p.value = Vec4(0, 0, 0, 1);
                ok = ReadNumbers(v, p.value);
            } else if (kind.scalar == "vector") {
                p.type = PropertyType::Vector;
                ok = ReadNumbers(v, p.value);
            } else if (kind.scalar == "texture") {
                p.type = PropertyType::Texture;
                // Only the name is stored here; no texture is loaded.
                p.texture = v.scalar;
            } else {
                ok = false;
            }
            if (!ok) {
                Problem(value, "cannot read property '" + p.name + "'");
                continue;
            }
            shader_.properties.push_back(std::move(p));
        }
    }

    void ReadLevel(const Node& node) {
        ShaderLevel level;
        if (const Node* lod = node.Find("lod")) lod->AsInt(level.lod);
        if (const Node* passes = node.Find("passes")) ReadPasses(*passes, level);
        shader_.levels.push_back(std::move(level));
    }

    void ReadPasses(const Node& node, ShaderLevel& level) {
        for (auto& item : node.items) {
            ShaderPass pass;
            // A rejected pass is left out, and later ones move up: if the second of three has no
            // source, the third becomes pass 1. Pass numbers given to Blit count the kept passes.
            if (ReadPass(item, pass)) level.passes.push_back(std::move(pass));
        }
    }

    // Fails only when the source is missing or cannot be expanded. A bad setting is logged, but
    // the pass stays with its default for that setting.
    bool ReadPass(const Node& node, ShaderPass& pass) {
        const Node* source = node.Find("source");
        if (!source || source->scalar.empty()) {
            Problem(node, "a pass names its source file");
            return false;
        }
        pass.sourceName = source->scalar;
        auto text = SourceText(pass.sourceName);
        if (!text) {
            Problem(*source, "no shader source '" + pass.sourceName + "'");
            return false;
        }
        std::string authored;
        if (!ExpandIncludes(*text, shader_.name, 0, authored)) return false;
        pass.source = std::move(*text);
        // A plain text search over the lines outside the engine library, so the word in a comment
        // or inside a longer name counts as well.
        pass.readsLight = authored.find("kvLight") != std::string::npos;
        pass.readsFog = authored.find("kvFog") != std::string::npos;
        if (const Node* n = node.Find("name")) pass.name = n->scalar;
        if (const Node* d = node.Find("defines"))
            for (auto& item : d->items) pass.defines.push_back(item.scalar);
        bool ok = ReadChoice<BlendMode>(node.Find("blend"),
                                        {{"opaque", BlendMode::Opaque},
                                         {"off", BlendMode::Opaque},
                                         {"alpha", BlendMode::Alpha},
                                         {"additive", BlendMode::Additive},
                                         {"multiply", BlendMode::Multiply},
                                         {"premultiplied", BlendMode::Premultiplied}},
                                        pass.blend);
        // `&=` does not cut short, so every setting is read even after one has failed, and one
        // message covers them all.
        ok &= ReadChoice<DepthTest>(node.Find("ztest"),
                                    {{"less", DepthTest::Less},
                                     {"lequal", DepthTest::LessEqual},
                                     {"equal", DepthTest::Equal},
                                     {"gequal", DepthTest::GreaterEqual},
                                     {"greater", DepthTest::Greater},
                                     {"always", DepthTest::Always}},
                                    pass.ztest);
        ok &= ReadChoice<CullMode>(node.Find("cull"),
                                   {{"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}},
                                   pass.cull);
        if (const Node* z = node.Find("zwrite")) ok &= z->AsBool(pass.zwrite);
        // A single number sets the factor and leaves the units at 0.
        if (const Node* o = node.Find("offset")) {
            Vec4 v{0};
            ok &= ReadNumbers(*o, v);
            pass.offsetFactor = v.x;
            pass.offsetUnits = v.y;
        }
        if (!ok) Problem(node, "a pass setting is not understood (blend, ztest, cull, zwrite, offset)");
        return true;
    }

    Shader& shader_;
};

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& BuiltinCache() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Shader> Shader::Parse(std::string_view text, const std::string& name) {
    std::string error;
    auto root = yaml::Parse(text, "Shaders/" + name + ".yaml", error);
    if (!root) {
        Log::Error("Shader '{}' cannot be read: {}", name, error);
        return nullptr;
    }
    auto shader = std::make_shared<Shader>();
    shader->name = name;
    Reader(*shader).Read(*root);
    return shader;
}

std::shared_ptr<Shader> Shader::LoadResource(const ResourceFile& file) {
    auto text = file.ReadAll();
    if (!text) return nullptr;
    std::string name = file.path;
    // Drops the 8 characters of the folder, so "Shaders/UI/Glow" is named "UI/Glow", the form that
    // Find takes.
    if (name.starts_with("Shaders/")) name.erase(0, 8);
    return Parse(*text, name);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Asked on every call and before the cache, so a resource replaces the built-in shader of the
    // same name.
    if (auto own = Resources::Load<Shader>("Shaders/" + std::string(name))) return own;
    auto& cache = BuiltinCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto text = BuiltinShaderFile(std::string(name) + ".yaml");
    if (!text) return nullptr;
    auto shader = Parse(*text, std::string(name));
    // A built-in that failed to parse is stored as null too, so later calls return null without
    // parsing and logging again.
    cache.emplace(std::string(name), shader);
    return shader;
}

int Shader::globalMaximumLOD() { return gGlobalLod; }
void Shader::SetGlobalMaximumLOD(int lod) { gGlobalLod = lod; }

const std::vector<ShaderPass>& Shader::passes() const {
    static const std::vector<ShaderPass> kNone;
    if (levels.empty()) return kNone;
    int cap = globalMaximumLOD();
    // A negative maximumLOD means no cap of the shader's own. With levels 600, 300 and 100, a
    // global cap of 600 and an own cap of 400, the 300 level is used. A cap of 50 fits none, so
    // the last and lowest level serves.
    if (maximumLOD >= 0) cap = std::min(cap, maximumLOD);
    for (auto& level : levels)
        if (level.lod <= cap) return level.passes;
    return levels.back().passes;
}

const ShaderProperty* Shader::FindProperty(int id) const {
    // If a property appears twice, the first one is found.
    for (auto& p : properties)
        if (p.id == id) return &p;
    return nullptr;
}

bool Shader::HasProperty(std::string_view propertyName) const { return FindProperty(ShaderIds::Of(propertyName)); }

bool Shader::isSupported() const {
    // Judges only the level chosen by the current LOD caps, so the answer can change with them. A
    // pass with no recorded failure counts as supported.
    if (levels.empty() || passes().empty()) return false;
    for (auto& pass : passes())
        for (unsigned failed : pass.failedIn)
            if (failed) return false;
    return true;
}

// ------------------------------------------------------------------ globals

void Shader::SetGlobalFloat(std::string_view n, float value) {
    // A float travels in x of a vector, where GetGlobalFloat reads it back.
    GlobalShaderValues().Set(ShaderIds::Of(n), PropertyType::Float, Vec4(value, 0, 0, 0));
}
void Shader::SetGlobalVector(std::string_view n, const Vec4& value) {
    GlobalShaderValues().Set(ShaderIds::Of(n), PropertyType::Vector, value);
}
void Shader::SetGlobalColor(std::string_view n, const Color& value) {
    GlobalShaderValues().Set(ShaderIds::Of(n), PropertyType::Color, value.ToVec4());
}
void Shader::SetGlobalTexture(std::string_view n, std::shared_ptr<Texture> texture) {
    GlobalShaderValues().SetTexture(ShaderIds::Of(n), std::move(texture));
}
float Shader::GetGlobalFloat(std::string_view n) {
    // A name that was never set reads as 0; the vector and texture getters likewise give zeros and
    // null.
    const ShaderValue* v = GlobalShaderValues().Find(ShaderIds::Of(n));
    return v ? v->value.x : 0;
}
Vec4 Shader::GetGlobalVector(std::string_view n) {
    const ShaderValue* v = GlobalShaderValues().Find(ShaderIds::Of(n));
    return v ? v->value : Vec4(0);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view n) {
    const ShaderValue* v = GlobalShaderValues().Find(ShaderIds::Of(n));
    return v ? v->texture : nullptr;
}

}  // namespace eng
