/*
 * Builds the model's node tree from a parsed glTF file: names, poses in the game's frame, parent
 * and child links, and roots. ReadNodes does the work in one pass over the nodes, then checks the
 * finished links for cycles and picks the roots. It has to run before the skin and mesh steps,
 * which index model.nodes and rely on the mesh and skin ranges checked here. A failed check throws
 * through Refuse.
 */
#include "engine/model/GltfReader.h"
#include "engine/model/Handedness.h"

#include <tiny_gltf.h>

#include <fmt/format.h>
#include <cmath>

namespace eng::gltf {

namespace {

bool AllFinite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

/// Splits a node matrix (already in the game's frame) into position, rotation
/// and scale. Node matrices hold no shear in practice; any is dropped.
void Decompose(const Mat4& m, NodeData& node) {
    node.position = Vec3(m[3]);
    Vec3 axes[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    for (int i = 0; i < 3; ++i) {
        node.scale[i] = glm::length(axes[i]);
        // A column of zero length has no direction, and dividing by it would give NaN.
        if (node.scale[i] > 0) axes[i] /= node.scale[i];
    }
    // A negative product means the axes include a reflection, which no quaternion can hold, so it
    // moves into the x scale. For diag(1, 1, -1) the scale becomes (-1, 1, 1) and the rotation a
    // half turn about y, which multiply back to the same matrix.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) {
        node.scale.x = -node.scale.x;
        axes[0] = -axes[0];
    }
    if (node.scale.x == 0 || node.scale.y == 0 || node.scale.z == 0) return;  // rotation stays identity
    node.rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
}

// A matrix takes precedence over separate translation, rotation and scale. Parts the file doesn't
// give keep NodeData's defaults, so an empty node has the identity pose.
void ReadPose(const tinygltf::Node& in, NodeData& out, std::string_view what) {
    if (!AllFinite(in.matrix) || !AllFinite(in.translation) || !AllFinite(in.rotation) || !AllFinite(in.scale))
        Refuse(fmt::format("{}: its pose holds a number that is not finite", what));
    if (in.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(in.matrix[i]);
        Decompose(handedness::MirrorMatrix(m), out);
        return;
    }
    if (in.translation.size() == 3) {
        out.position =
            handedness::MirrorPoint(Vec3(static_cast<float>(in.translation[0]), static_cast<float>(in.translation[1]),
                                         static_cast<float>(in.translation[2])));
    }
    if (in.rotation.size() == 4) {
        // glTF stores x, y, z, w, while the constructor takes w first.
        Quat q(static_cast<float>(in.rotation[3]), static_cast<float>(in.rotation[0]),
               static_cast<float>(in.rotation[1]), static_cast<float>(in.rotation[2]));
        // A zero quaternion names no rotation; any other length is brought to one before
        // mirroring.
        if (glm::length(q) == 0) Refuse(fmt::format("{}: its rotation is a zero quaternion", what));
        out.rotation = handedness::MirrorRotation(glm::normalize(q));
    }
    // Scale is copied unmirrored: negating x on both sides of a diagonal matrix cancels out.
    if (in.scale.size() == 3) {
        out.scale =
            Vec3(static_cast<float>(in.scale[0]), static_cast<float>(in.scale[1]), static_cast<float>(in.scale[2]));
    }
}

void CheckForCycles(const ModelAsset& model) {
    const size_t count = model.nodes.size();
    for (size_t i = 0; i < count; ++i) {
        int node = static_cast<int>(i);
        for (size_t steps = 0; node >= 0; ++steps) {
            // A chain without a loop ends within count steps. Two nodes that are each other's
            // parent are refused when steps reaches 3. Walks up the parents, such as
            // ModelAsset::NodePath, would never end on a loop.
            if (steps > count) Refuse(fmt::format("node {} is its own ancestor", i));
            node = model.nodes[node].parent;
        }
    }
}

void ReadRoots(const tinygltf::Model& file, ModelAsset& model) {
    // Takes the default scene, else the first one, else -1 for a file without scenes, where every
    // parentless node becomes a root.
    int scene = file.defaultScene >= 0 ? file.defaultScene : (file.scenes.empty() ? -1 : 0);
    if (scene >= static_cast<int>(file.scenes.size())) Refuse(fmt::format("scene {} does not exist", scene));
    if (scene < 0) {
        for (size_t i = 0; i < model.nodes.size(); ++i)
            if (model.nodes[i].parent < 0) model.roots.push_back(static_cast<int>(i));
        return;
    }
    for (int node : file.scenes[scene].nodes) {
        if (node < 0 || node >= static_cast<int>(model.nodes.size()))
            Refuse(fmt::format("scene {} names node {}, which does not exist", scene, node));
        // Only valid once all parent links are set, as the parent may come later in the file than
        // its child.
        if (model.nodes[node].parent >= 0)
            Refuse(fmt::format("scene {} names node {}, which has a parent", scene, node));
        model.roots.push_back(node);
    }
}

}  // namespace

void ReadNodes(const tinygltf::Model& file, ModelAsset& model) {
    const int count = static_cast<int>(file.nodes.size());
    // Sized up front because a child may have a higher index than its parent, and because growing
    // the vector later would invalidate the reference held in the loop.
    model.nodes.resize(file.nodes.size());
    for (int i = 0; i < count; ++i) {
        const auto& in = file.nodes[i];
        NodeData& out = model.nodes[i];
        out.name = in.name.empty() ? fmt::format("Node{}", i) : in.name;
        std::string what = fmt::format("node {} ('{}')", i, out.name);
        ReadPose(in, out, what);
        for (int child : in.children) {
            if (child < 0 || child >= count) Refuse(fmt::format("{}: child {} does not exist", what, child));
            // One parent per node is what makes this a tree. It also refuses a child listed twice,
            // as the first mention has set its parent.
            if (model.nodes[child].parent >= 0 || child == i)
                Refuse(fmt::format("{}: child {} already has a parent", what, child));
            model.nodes[child].parent = i;
            out.children.push_back(child);
        }
        // -1 means no mesh or skin and passes, thanks to the signed comparison.
        if (in.mesh >= static_cast<int>(file.meshes.size()))
            Refuse(fmt::format("{}: mesh {} does not exist", what, in.mesh));
        if (in.skin >= static_cast<int>(file.skins.size()))
            Refuse(fmt::format("{}: skin {} does not exist", what, in.skin));
    }
    CheckForCycles(model);
    ReadRoots(file, model);
}

}  // namespace eng::gltf
