/*
 * Fills a model's skins, meshes, materials and images from a parsed glTF file, mirroring geometry
 * and bind matrices in x on the way. ReadMeshes needs the nodes and skins read first, since it
 * writes mesh lists into the nodes and checks joint indices against the skins. ReadPrimitive pulls
 * the vertex arrays through one Attributes object, which holds them to the position count, and
 * leaves the indices to ReadTriangles. Skins, materials and images keep the file's numbering,
 * while meshes are renumbered because one glTF mesh may give several or none. A failed check
 * throws through Refuse and leaves the model half filled.
 */
#include "engine/core/Log.h"
#include "engine/model/GltfReader.h"
#include "engine/model/Handedness.h"
#include "engine/resources/Resources.h"

#include <tiny_gltf.h>

#include <fmt/format.h>
#include <filesystem>
#include <numeric>

namespace eng::gltf {

namespace {

// Regroups a flat list into vectors of N components. With N = 3, twelve floats give four vectors,
// and flat[7] lands in out[2][1].
template <class V, int N>
std::vector<V> AsVectors(const std::vector<float>& flat) {
    std::vector<V> out(flat.size() / N);
    for (size_t i = 0; i < out.size(); ++i)
        for (int c = 0; c < N; ++c) out[i][c] = flat[i * N + c];
    return out;
}

/// One vertex attribute, with its count checked against the positions'.
class Attributes {
public:
    Attributes(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::string what)
        : file_(file), primitive_(primitive), what_(std::move(what)) {}

    // Gives the accessor index, or -1 when the primitive lacks the attribute, which the readers
    // below turn into an empty vector.
    int Find(const char* name) const {
        auto it = primitive_.attributes.find(name);
        return it == primitive_.attributes.end() ? -1 : it->second;
    }
    // An empty result means the attribute is absent (or there are no vertices); otherwise there is
    // exactly one element per vertex, so callers may index it alongside the positions.
    template <class V, int N>
    std::vector<V> Floats(const char* name, size_t vertexCount) const {
        int accessor = Find(name);
        if (accessor < 0) return {};
        CheckCount(name, accessor, vertexCount);
        return AsVectors<V, N>(ReadFloats(file_, accessor, N, what_ + " " + name));
    }
    /// COLOR_0 may be RGB or RGBA.
    std::vector<Vec4> Colors(size_t vertexCount) const {
        int accessor = Find("COLOR_0");
        if (accessor < 0) return {};
        // Four components need no conversion. Anything else goes on to be read as RGB, three
        // floats to an element.
        if (ComponentsOf(file_, accessor, what_) == 4) return Floats<Vec4, 4>("COLOR_0", vertexCount);
        CheckCount("COLOR_0", accessor, vertexCount);
        auto rgb = AsVectors<Vec3, 3>(ReadFloats(file_, accessor, 3, what_ + " COLOR_0"));
        std::vector<Vec4> out;
        out.reserve(rgb.size());
        // RGB has no alpha, so 1 is filled in and the mesh always stores four components.
        for (auto& c : rgb) out.emplace_back(c, 1.0f);
        return out;
    }
    std::vector<glm::u16vec4> Joints(size_t vertexCount) const {
        int accessor = Find("JOINTS_0");
        if (accessor < 0) return {};
        CheckCount("JOINTS_0", accessor, vertexCount);
        auto flat = ReadUnsigned(file_, accessor, 4, what_ + " JOINTS_0");
        std::vector<glm::u16vec4> out(flat.size() / 4);
        for (size_t i = 0; i < out.size(); ++i)
            for (int c = 0; c < 4; ++c) {
                // Checked before the narrowing cast: 65536 would wrap to 0 there and quietly bind
                // the vertex to the first bone, which CheckJoints could not notice later.
                if (flat[i * 4 + c] > 0xffff)
                    Refuse(fmt::format("{}: joint index {} is too large", what_, flat[i * 4 + c]));
                out[i][c] = static_cast<uint16_t>(flat[i * 4 + c]);
            }
        return out;
    }

private:
    // Vertex arrays are parallel, so one of a different length would pair values with the wrong
    // vertices or be indexed past its end.
    void CheckCount(const char* name, int accessor, size_t vertexCount) const {
        size_t count = ElementCount(file_, accessor, what_);
        if (count != vertexCount)
            Refuse(fmt::format("{}: {} has {} elements but POSITION has {}", what_, name, count, vertexCount));
    }

    // Both are held by reference, so the object must not outlive the parsed model. ReadPrimitive
    // keeps it only for its own run.
    const tinygltf::Model& file_;
    const tinygltf::Primitive& primitive_;
    std::string what_;
};

// Returns a triangle list whose indices are all below vertexCount and whose winding already suits
// the mirrored positions. It is therefore only right together with the mirroring in ReadPrimitive.
std::vector<uint32_t> ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                    size_t vertexCount, const std::string& what) {
    std::vector<uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = ReadUnsigned(file, primitive.indices, 1, what + " indices");
    } else {
        // Without an index accessor the vertices are taken in order, three to a triangle: six
        // vertices give 0 1 2 and 3 4 5.
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0u);
    }
    if (indices.size() % 3 != 0)
        Refuse(fmt::format("{}: {} indices do not make whole triangles", what, indices.size()));
    for (uint32_t index : indices)
        if (index >= vertexCount) Refuse(fmt::format("{}: index {} is past the {} vertices", what, index, vertexCount));
    // The mirror keeps every triangle where it was; swapping two corners makes
    // the order clockwise seen from the front, as the game's frame counts it.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

// Reads and checks every array in the file's frame, then converts them in place. The skin and name
// are not known here; ReadMeshes sets them afterwards.
MeshData ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const std::string& what) {
    MeshData mesh;
    Attributes attributes(file, primitive, what);
    int positionAccessor = attributes.Find("POSITION");
    if (positionAccessor < 0) Refuse(what + ": it has no POSITION");
    // The position count is the measure that the other attributes and the indices are checked
    // against.
    size_t vertexCount = ElementCount(file, positionAccessor, what);
    mesh.positions = attributes.Floats<Vec3, 3>("POSITION", vertexCount);
    mesh.normals = attributes.Floats<Vec3, 3>("NORMAL", vertexCount);
    mesh.tangents = attributes.Floats<Vec4, 4>("TANGENT", vertexCount);
    mesh.uv0 = attributes.Floats<Vec2, 2>("TEXCOORD_0", vertexCount);
    mesh.uv1 = attributes.Floats<Vec2, 2>("TEXCOORD_1", vertexCount);
    mesh.colors = attributes.Colors(vertexCount);
    mesh.joints = attributes.Joints(vertexCount);
    mesh.weights = attributes.Floats<Vec4, 4>("WEIGHTS_0", vertexCount);
    // Joints without weights, or weights without joints, can't deform a vertex, so either both are
    // present or neither is.
    if (mesh.joints.empty() != mesh.weights.empty()) Refuse(what + ": JOINTS_0 and WEIGHTS_0 come together");
    mesh.indices = ReadTriangles(file, primitive, vertexCount, what);
    for (auto& p : mesh.positions) p = handedness::MirrorPoint(p);
    // glTF counts v from the picture's top; the engine, like GL, from its bottom.
    for (auto* uvs : {&mesh.uv0, &mesh.uv1})
        for (auto& uv : *uvs) uv.y = 1 - uv.y;
    for (auto& n : mesh.normals) n = handedness::MirrorPoint(n);
    for (auto& t : mesh.tangents) t = handedness::MirrorTangent(t);
    if (!mesh.positions.empty()) {
        // Starts from a real vertex, not from zero, so that the box doesn't stretch to the origin.
        // It must come after the mirroring, which swaps the ends in x: points from 1 to 3 give a
        // box from -3 to -1.
        mesh.bounds.min = mesh.bounds.max = mesh.positions[0];
        for (auto& p : mesh.positions) {
            mesh.bounds.min = glm::min(mesh.bounds.min, p);
            mesh.bounds.max = glm::max(mesh.bounds.max, p);
        }
    }
    // The size is cast to int so that -1, for no material, compares as signed and passes.
    // ReadMaterials later makes one entry per file material, which keeps this index valid.
    if (primitive.material >= static_cast<int>(file.materials.size()))
        Refuse(fmt::format("{}: material {} does not exist", what, primitive.material));
    mesh.material = primitive.material;
    return mesh;
}

/// Joint indices must name bones of the skin that draws the mesh.
void CheckJoints(const MeshData& mesh, const ModelAsset& model) {
    // A static mesh has no bones to check against. This relies on the skin having been assigned
    // from the nodes already.
    if (mesh.skin < 0) return;
    size_t bones = model.skins[mesh.skin].bones.size();
    for (auto& j : mesh.joints)
        for (int c = 0; c < 4; ++c)
            if (j[c] >= bones)
                Refuse(fmt::format("mesh '{}': joint {} is past the {} bones of skin {}", mesh.name, j[c], bones,
                                   mesh.skin));
}

/// The file below the resource folder that an image URI of the model at
/// `modelPath` names ("../../Textures/Kit/Concrete.png" beside
/// "Models/Doors/SwingLeaf" is "Textures/Kit/Concrete.png"); empty for a
/// picture held in the model, a data URI, or one escaped with %-codes (read as
/// the bytes the parser found, like any held picture).
std::string PictureFile(const std::string& modelPath, const std::string& uri) {
    // An empty result tells ReadMaterials to keep the picture's bytes in the model instead of a
    // path.
    if (uri.empty() || uri.starts_with("data:") || uri.find('%') != std::string::npos) return {};
    namespace fs = std::filesystem;
    fs::path named(uri);
    if (named.is_absolute()) return {};
    fs::path folder = fs::path(modelPath).parent_path();
    std::string file = (folder / named).lexically_normal().generic_string();
    if (!Resources::IsSafePath(file)) return {};  // above the resource folder
    // The parser read the picture as the system resolves the path, where ".."
    // after a linked folder leads out of the link: only a file that is the
    // same read both ways can be loaded by its resource path.
    std::error_code ec;
    // With an error code, a file that can't be examined gives false instead of throwing, and the
    // picture then falls back to its held bytes.
    if (!fs::equivalent(Resources::Root() / file, Resources::Root() / folder / named, ec)) return {};
    return file;
}

}  // namespace

// Needs ReadNodes to have run, because joints are checked against model.nodes and stored as
// indices into it.
void ReadSkins(const tinygltf::Model& file, ModelAsset& model) {
    for (size_t s = 0; s < file.skins.size(); ++s) {
        const auto& in = file.skins[s];
        std::string what = fmt::format("skin {} ('{}')", s, in.name);
        SkinData skin;
        for (int joint : in.joints) {
            if (joint < 0 || joint >= static_cast<int>(model.nodes.size()))
                Refuse(fmt::format("{}: joint node {} does not exist", what, joint));
            skin.bones.push_back(joint);
        }
        if (in.inverseBindMatrices >= 0) {
            auto flat = ReadFloats(file, in.inverseBindMatrices, 16, what + " inverse bind matrices");
            // bones and inverseBindPoses are parallel, so matrix i must belong to joint i.
            if (flat.size() / 16 != skin.bones.size())
                Refuse(fmt::format("{}: {} inverse bind matrices for {} joints", what, flat.size() / 16,
                                   skin.bones.size()));
            for (size_t i = 0; i < skin.bones.size(); ++i) {
                Mat4 m;
                // glTF and glm both store matrices by column, so k = 13 goes to m[3][1], the y of
                // the translation.
                for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = flat[i * 16 + k];
                skin.inverseBindPoses.push_back(handedness::MirrorMatrix(m));
            }
        } else {
            // Identity stands in for missing matrices. It needs no mirroring, since mirroring it
            // on both sides gives identity again.
            skin.inverseBindPoses.assign(skin.bones.size(), Mat4(1));
        }
        model.skins.push_back(std::move(skin));
    }
}

void ReadMeshes(const tinygltf::Model& file, ModelAsset& model) {
    // One glTF mesh may hold several primitives; each becomes one MeshData.
    std::vector<std::vector<int>> primitivesOf(file.meshes.size());
    for (size_t m = 0; m < file.meshes.size(); ++m) {
        const auto& in = file.meshes[m];
        for (size_t p = 0; p < in.primitives.size(); ++p) {
            std::string what = fmt::format("mesh {} ('{}') primitive {}", m, in.name, p);
            const auto& primitive = in.primitives[p];
            // A skipped primitive adds no entry, so it leaves no gap in model.meshes. A mode of -1
            // is treated as triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
                Log::Warning("{}: only triangles are drawn; this part is left out", what);
                continue;
            }
            MeshData mesh = ReadPrimitive(file, primitive, what);
            // The suffix is the primitive's place in the file, so it keeps counting over skipped
            // ones: "Door.0" and "Door.2" if the second is left out.
            mesh.name = in.primitives.size() > 1 ? fmt::format("{}.{}", in.name, p) : in.name;
            primitivesOf[m].push_back(static_cast<int>(model.meshes.size()));
            model.meshes.push_back(std::move(mesh));
        }
    }
    for (size_t n = 0; n < file.nodes.size(); ++n) {
        const auto& node = file.nodes[n];
        if (node.mesh < 0) continue;
        // node.mesh and node.skin need no upper check here, as ReadNodes has refused any that are
        // out of range.
        model.nodes[n].meshes = primitivesOf[node.mesh];
        if (node.skin < 0) continue;
        for (int mesh : primitivesOf[node.mesh]) model.meshes[mesh].skin = node.skin;
    }
    // Runs last because a mesh learns its skin only from the node that draws it.
    for (auto& mesh : model.meshes) CheckJoints(mesh, model);
}

void ReadMaterials(const tinygltf::Model& file, ModelAsset& model) {
    // Follows a texture to its image, since MaterialData refers to images directly. A missing
    // texture, or one without a source, gives a negative index, which means no picture.
    auto imageOf = [&](int texture, const std::string& what) {
        if (texture < 0) return -1;
        if (texture >= static_cast<int>(file.textures.size()))
            Refuse(fmt::format("{}: texture {} does not exist", what, texture));
        int source = file.textures[texture].source;
        if (source >= static_cast<int>(file.images.size()))
            Refuse(fmt::format("{}: image {} does not exist", what, source));
        return source;
    };
    for (size_t i = 0; i < file.materials.size(); ++i) {
        const auto& in = file.materials[i];
        std::string what = fmt::format("material {} ('{}')", i, in.name);
        MaterialData out;
        out.name = in.name;
        const auto& pbr = in.pbrMetallicRoughness;
        // A factor list of another length leaves the default white in place.
        if (pbr.baseColorFactor.size() == 4)
            out.baseColor =
                Color{static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                      static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
        out.baseColorTexture = imageOf(pbr.baseColorTexture.index, what);
        out.normalTexture = imageOf(in.normalTexture.index, what);
        out.emissiveTexture = imageOf(in.emissiveTexture.index, what);
        if (in.emissiveFactor.size() == 3)
            out.emissive = Vec3(static_cast<float>(in.emissiveFactor[0]), static_cast<float>(in.emissiveFactor[1]),
                                static_cast<float>(in.emissiveFactor[2]));
        out.metallic = static_cast<float>(pbr.metallicFactor);
        out.roughness = static_cast<float>(pbr.roughnessFactor);
        // Only "BLEND" counts as transparent; "MASK" is stored like an opaque material.
        out.transparent = in.alphaMode == "BLEND";
        out.doubleSided = in.doubleSided;
        model.materials.push_back(std::move(out));
    }
    // Every image gets an entry, even an unused one, so the indices from imageOf stay right.
    for (const auto& in : file.images) {
        ImageData image;
        image.name = in.name;
        image.mimeType = in.mimeType;
        image.file = PictureFile(model.path, in.uri);
        if (image.file.empty()) image.bytes.assign(in.image.begin(), in.image.end());
        model.images.push_back(std::move(image));
    }
}

}  // namespace eng::gltf
