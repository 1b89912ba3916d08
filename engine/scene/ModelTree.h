#pragma once
// A model's node tree as ordinary scene objects: one object per node, with
// the node's name and local pose, in the file's order. Scene files use it for
// `model: Models/Member`, so bones can be named and given components like any
// other child. Services that show a model's meshes (the renderer) add a
// decorator, which sees each object made and the node it came from.
#include "engine/model/Model.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng::ModelTree {

/// The objects for the model's root nodes, each with its subtree.
std::vector<std::unique_ptr<Object>> Build(const ModelAsset& model);

/// Runs after a tree is built: `nodeObjects[i]` is the object of node i.
using Decorator = std::function<void(const ModelAsset& model, const std::vector<Object*>& nodeObjects)>;
void AddDecorator(Decorator decorator);

}  // namespace eng::ModelTree
