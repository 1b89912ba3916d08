/*
 * Turns YAML text into object trees, which are either added to a world as a scene or kept in an
 * asset as a template and copied on use. An entry is read in layers: a copy of its template if it
 * names one, then its model's nodes, then its own keys in file order on top. Mistakes go to the
 * ReadContext, and reading goes on with whatever can still be used. Work that readers defer runs
 * after the whole template or scene has been read. One shared stack of the template paths being
 * loaded reveals a template that contains itself.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ModelTree.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/yaml/Yaml.h"

#include <algorithm>
#include <set>

namespace eng {

using yaml::Node;

namespace {

// Feeds the spelling hints in ReadComponents and nothing else. Apply dispatches by its own
// comparisons, so a new key needs a branch there as well as an entry here.
const std::set<std::string, std::less<>> kObjectKeys{"name",  "template", "model", "position", "rotation",
                                                     "scale", "tag",      "layer", "active",   "children"};

/// Templates being read right now, to catch one that contains itself.
std::vector<std::string>& LoadingTemplates() {
    // Shared by the whole program and not kept in a ReadContext, because each nested template load
    // makes a context of its own and must still see the loads around it.
    static std::vector<std::string> stack;
    return stack;
}

// Reads entries recursively. It keeps a reference to the context, which must outlive the reader.
class EntryReader {
public:
    explicit EntryReader(ReadContext& context) : context_(context) {}

    // Returns null only for a node that is not a mapping. Failures further down are reported and
    // leave an object that lacks the failed part.
    std::unique_ptr<Object> ReadObject(const Node& node) {
        if (node.kind != Node::Kind::Mapping) {
            context_.Error(node, "an object is a mapping of its name, pose, children and components");
            return nullptr;
        }
        std::unique_ptr<Object> object;
        if (const Node* t = node.Find("template")) object = CopyTemplate(*t);
        // Covers an entry without a template and also one whose template failed, so the remaining
        // keys still load onto a plain object.
        if (!object) object = std::make_unique<Object>();
        // The model's nodes come before the entry's own children, which may
        // then name bones to add to them.
        if (const Node* m = node.Find("model")) AddModelNodes(*object, *m);
        // Comes last so that the entry's own keys override what the template brought.
        Apply(*object, node);
        return object;
    }

private:
    std::unique_ptr<Object> CopyTemplate(const Node& node) {
        if (node.kind != Node::Kind::Scalar || node.scalar.empty()) {
            context_.Error(node, "a template is named by its resource path");
            return nullptr;
        }
        auto& loading = LoadingTemplates();
        // If A contains B and B names A as its template, the stack holds A and B when the search
        // finds A. Loading A again would recurse without end.
        if (std::find(loading.begin(), loading.end(), node.scalar) != loading.end()) {
            context_.Error(node, "template '" + node.scalar + "' contains itself");
            return nullptr;
        }
        Prefab prefab = Prefab::Load(node.scalar);
        if (!prefab) {
            context_.Error(node, "no template '" + node.scalar + "'");
            return nullptr;
        }
        // The asset's tree is shared by everything that uses the template, so the entry gets its
        // own copy to modify.
        return World::CopyTree(*prefab);
    }

    void AddModelNodes(Object& object, const Node& node) {
        if (node.kind != Node::Kind::Scalar || node.scalar.empty())
            return context_.Error(node, "a model is named by its resource path");
        auto model = Resources::Load<ModelAsset>(node.scalar);
        if (!model) return context_.Error(node, "no model '" + node.scalar + "'");
        for (auto& root : ModelTree::Build(*model)) object.AddChild(std::move(root));
    }

    // Changes just what the node names and leaves the rest alone. ReadChildren relies on this when
    // it applies an entry to a child that already exists. A key that matches no branch is taken
    // for a component class.
    void Apply(Object& object, const Node& node) {
        for (auto& [key, value] : node.entries) {
            const std::string& k = key.scalar;
            // ReadObject has used these before calling Apply; without the skip they would be
            // looked up as component classes.
            if (k == "template" || k == "model") continue;
            if (k == "name") {
                ReadInto(object.name, value);
            } else if (k == "tag") {
                ReadInto(object.tag, value);
            } else if (k == "active") {
                // If Read leaves the flag untouched, the object is set active.
                bool active = true;
                FieldTypeOf<bool>().Read(&active, value, context_);
                object.SetActive(active);
            } else if (k == "layer") {
                ReadLayer(object, value);
            } else if (k == "position") {
                // Starts from the current position, so anything Read doesn't write keeps the value
                // from the template. Rotation and scale work the same way.
                Vec3 p = object.localPosition();
                FieldTypeOf<Vec3>().Read(&p, value, context_);
                object.SetLocalPosition(p);
            } else if (k == "rotation") {
                Quat q = object.localRotation();
                FieldTypeOf<Quat>().Read(&q, value, context_);
                object.SetLocalRotation(q);
            } else if (k == "scale") {
                Vec3 s = object.localScale();
                FieldTypeOf<Vec3>().Read(&s, value, context_);
                object.SetLocalScale(s);
            } else if (k == "children") {
                ReadChildren(object, value);
            } else {
                ReadComponents(object, key, value);
            }
        }
    }

    void ReadInto(std::string& out, const Node& value) { FieldTypeOf<std::string>().Read(&out, value, context_); }

    void ReadLayer(Object& object, const Node& value) {
        if (value.kind != Node::Kind::Scalar) return context_.Error(value, "a layer is a number or a layer name");
        // Names are tried before numbers. Text such as "40" that names no layer is parsed as a
        // number and then refused by the range test, which leaves the object's layer as it was.
        int layer = Layers::FromName(value.scalar);
        if (layer < 0 && !FieldTypeOf<int>().Parse(&layer, value.scalar)) {
            return context_.Error(value, "unknown layer '" + value.scalar + "'");
        }
        if (layer < 0 || layer > 31) return context_.Error(value, "a layer is 0 to 31");
        object.layer = layer;
    }

    void ReadChildren(Object& object, const Node& value) {
        // A "children:" key with nothing after it is allowed and adds none.
        if (value.kind == Node::Kind::Null) return;
        if (value.kind != Node::Kind::Sequence) return context_.Error(value, "children are a list of objects");
        for (auto& childNode : value.items) {
            // A child named like one of the template's children, without a
            // template of its own, overrides that child.
            const Node* name = childNode.kind == Node::Kind::Mapping ? childNode.Find("name") : nullptr;
            if (name && !childNode.Find("template")) {
                // Find can return something deeper than a direct child. The parent test lets such
                // a match fall through, so the entry becomes a new child instead of changing a
                // grandchild.
                if (Object* existing = object.Find(name->scalar); existing && existing->parent() == &object) {
                    Apply(*existing, childNode);
                    continue;
                }
            }
            auto child = ReadObject(childNode);
            // ReadObject has already reported the reason, and the siblings still load.
            if (!child) continue;
            object.AddChild(std::move(child));
        }
    }

    void ReadComponents(Object& object, const Node& key, const Node& value) {
        const ClassInfo* info = Reflection::FindClass(key.scalar);
        if (!info) {
            // Misspelt object keys end up here too, since Apply sends on whatever it doesn't know.
            // With the object keys among the candidates, "postion" can be matched to "position" as
            // well as to class names.
            std::vector<std::string> names;
            for (auto* c : Reflection::AllClasses()) names.push_back(c->name);
            for (auto& k : kObjectKeys) names.push_back(k);
            std::string hint = Reflection::Suggest(key.scalar, names);
            return context_.Error(key, "unknown component class '" + key.scalar + "'" +
                                           (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
        }
        if (value.kind == Node::Kind::Sequence) {
            // Several components of one class: each item adds one.
            for (auto& item : value.items) ReadComponent(object, *info, item, /*reuse=*/false);
            return;
        }
        // A single mapping edits the component that the template brought, or adds one if there is
        // none. So on a template with one Lever, "Lever: {...}" leaves one, while a list with one
        // item makes two.
        ReadComponent(object, *info, value, /*reuse=*/true);
    }

    void ReadComponent(Object& object, const ClassInfo& info, const Node& value, bool reuse) {
        Component* component = nullptr;
        if (reuse) {
            // Compares class records by address, so a component of a derived class is not reused.
            // With several of the same class, the first is edited.
            for (auto& c : object.components())
                if (&c->GetClass() == &info) {
                    component = c.get();
                    break;
                }
        }
        if (!component) {
            // Without a create function the class can't be instantiated; it serves just as a base
            // for others.
            if (!info.create) return context_.Error(value, info.name + " can't be placed: it is only a base");
            component = object.Adopt(info.create());
        }
        // A bare "Lever:" is enough to place the component with its default fields.
        if (value.kind == Node::Kind::Null) return;
        if (value.kind != Node::Kind::Mapping) return context_.Error(value, "expected the fields of " + info.name);
        // Field readers find the owning object through the context. The previous base is put back
        // after the loop, so an early return added in between would have to restore it too.
        Object* previousBase = context_.base;
        context_.base = &object;
        for (auto& [fieldKey, fieldValue] : value.entries) {
            // Goes through SetEnabled instead of a plain field write, and is tested before the
            // field lookup, so a field called "enabled" could not be set from a file.
            if (fieldKey.scalar == "enabled") {
                bool enabled = true;
                FieldTypeOf<bool>().Read(&enabled, fieldValue, context_);
                component->SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = info.FindField(fieldKey.scalar);
            if (!field) {
                std::string hint = Reflection::Suggest(fieldKey.scalar, info.FieldNames());
                context_.Error(fieldKey, info.name + " has no field '" + fieldKey.scalar + "'" +
                                             (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
                continue;
            }
            // access yields the untyped address of the field inside this component, and the
            // field's own type object knows how to write there.
            field->type->Read(field->access(static_cast<Component*>(component)), fieldValue, context_);
        }
        context_.base = previousBase;
    }

    ReadContext& context_;
};

std::optional<Node> ParseFile(std::string_view text, const std::string& fileName, ReadContext& context) {
    std::string error;
    auto root = yaml::Parse(text, fileName, error);
    // The parser's message is passed on by Report, since there is no node to attach it to.
    if (!root) context.Report(error);
    return root;
}

}  // namespace

// ----------------------------------------------------------------- templates

std::unique_ptr<Object> SceneFiles::ReadTemplate(std::string_view text, const std::string& fileName,
                                                 ReadContext& context) {
    auto root = ParseFile(text, fileName, context);
    if (!root) return nullptr;
    const Node* node = &*root;
    // The object may stand alone or as a list of one; a list of none or of two is refused.
    if (node->kind == Node::Kind::Sequence) {
        if (node->items.size() != 1) {
            context.Error(*node, "a template holds exactly one root object");
            return nullptr;
        }
        node = &node->items[0];
    }
    EntryReader reader(context);
    auto object = reader.ReadObject(*node);
    context.RunDeferred();
    return object;
}

std::shared_ptr<TemplateAsset> TemplateAsset::LoadResource(const ResourceFile& file) {
    auto text = file.ReadAll();
    if (!text) return nullptr;
    auto& loading = LoadingTemplates();
    // Must be pushed before reading, because nested templates are loaded during ReadTemplate and
    // check this stack. The pop below matches it once reading is done.
    loading.push_back(file.path);
    ReadContext context;
    auto asset = std::make_shared<TemplateAsset>();
    asset->root = SceneFiles::ReadTemplate(*text, "resources/" + file.path + ".yaml", context);
    // The context ends with this call, so the count is kept on the asset.
    asset->errors = context.ErrorCount();
    loading.pop_back();
    // A file that was read but gave no object still yields an asset with an empty root named after
    // the path. Null is returned only when the text can't be read.
    if (!asset->root) asset->root = std::make_unique<Object>(file.path);
    return asset;
}

Prefab Prefab::Load(std::string_view path) {
    Prefab prefab;
    prefab.path_ = std::string(path);
    prefab.keepAlive_ = Resources::Load<TemplateAsset>(path);
    // root_ points into the asset, and keepAlive_ holds the asset for as long as the Prefab needs
    // it. The path is recorded even if loading fails.
    if (prefab.keepAlive_) prefab.root_ = prefab.keepAlive_->root.get();
    return prefab;
}

Object* Prefab::operator->() const {
    Object* o = Get();
    if (!o) ThrowDeadReference(typeid(Prefab));
    return o;
}

void FieldTypeFor<Prefab>::Read(void* value, const Node& node, ReadContext& context) const {
    auto& prefab = *static_cast<Prefab*>(value);
    // Cleared first, so a null or a malformed value leaves the reference empty instead of keeping
    // an inherited one.
    prefab = {};
    if (node.kind == Node::Kind::Null) return;
    if (node.kind != Node::Kind::Scalar) return context.Error(node, "a template is named by its resource path");
    auto& loading = LoadingTemplates();
    if (std::find(loading.begin(), loading.end(), node.scalar) != loading.end()) {
        // A template may hold a reference to itself (a spawner of its own kind);
        // resolve it once the file is done.
        std::string path = node.scalar;
        context.Defer([&prefab, path] { prefab = Prefab::Load(path); });
        return;
    }
    prefab = Prefab::Load(node.scalar);
    if (!prefab) context.Error(node, "no template '" + node.scalar + "'");
}

std::string FieldTypeFor<Prefab>::Describe(const void* value) const {
    auto& prefab = *static_cast<const Prefab*>(value);
    return prefab ? prefab.path() : "null";
}

// Writes the value only on success; on failure the old one stays and the caller learns it from the
// result.
bool FieldTypeFor<Prefab>::Parse(void* value, std::string_view text) const {
    auto prefab = Prefab::Load(text);
    if (!prefab) return false;
    *static_cast<Prefab*>(value) = prefab;
    return true;
}

// -------------------------------------------------------------------- scenes

bool SceneFiles::BuildFromText(World& world, std::string_view text, const std::string& fileName, ReadContext& context) {
    auto root = ParseFile(text, fileName, context);
    if (!root) return false;
    // A Null root is accepted as a scene without objects.
    if (root->kind != Node::Kind::Sequence && root->kind != Node::Kind::Null) {
        context.Error(*root, "a scene is a list of objects");
        return false;
    }
    EntryReader reader(context);
    for (auto& entry : root->items) {
        auto object = reader.ReadObject(entry);
        // Each tree enters the world as soon as it is read, so a false result can still leave the
        // valid objects in place.
        if (object) world.AddTree(std::move(object));
    }
    // Runs after the last entry, when the roots of the whole scene are in the world.
    context.RunDeferred();
    return !context.HasErrors();
}

bool SceneFiles::Build(World& world, const std::string& sceneName, std::vector<std::string>* errors) {
    std::string path = "Scenes/" + sceneName;
    auto file = Resources::FindFile(path, TemplateAsset::kExtensions);
    if (!file) {
        Log::Error("Scene '{}' is not found (looked for resources/{}.yaml)", sceneName, path);
        return false;
    }
    auto text = file->ReadAll();
    ReadContext context;
    bool ok = text && BuildFromText(world, *text, "resources/" + path + ".yaml", context);
    // Replaces the caller's list instead of adding to it.
    if (errors) *errors = context.Messages();
    return ok;
}

void SceneFiles::Install(World& world) {
    world.SetSceneBuilder([](World& w, const std::string& name) { return Build(w, name); });
}

}  // namespace eng
