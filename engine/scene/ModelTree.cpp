/*
 * Builds a model's objects depth first from its root nodes, noting each by node index, then runs
 * the decorators in the order they were added.
 */
#include "engine/scene/ModelTree.h"

namespace eng::ModelTree {

namespace {

std::vector<Decorator>& Decorators() {
    static std::vector<Decorator> decorators;
    return decorators;
}

std::unique_ptr<Object> BuildNode(const ModelAsset& model, int index, std::vector<Object*>& made) {
    const NodeData& node = model.nodes[index];
    auto object = std::make_unique<Object>(node.name);
    object->SetLocalPosition(node.position);
    object->SetLocalRotation(node.rotation);
    object->SetLocalScale(node.scale);
    made[index] = object.get();
    for (int child : node.children) object->AddChild(BuildNode(model, child, made));
    return object;
}

}  // namespace

std::vector<std::unique_ptr<Object>> Build(const ModelAsset& model) {
    std::vector<std::unique_ptr<Object>> roots;
    // Full size from the start because BuildNode writes by node index. A node that no root reaches
    // stays null here, and decorators see that null.
    std::vector<Object*> made(model.nodes.size(), nullptr);
    for (int root : model.roots) roots.push_back(BuildNode(model, root, made));
    for (auto& decorate : Decorators()) decorate(model, made);
    return roots;
}

void AddDecorator(Decorator decorator) { Decorators().push_back(std::move(decorator)); }

}  // namespace eng::ModelTree
