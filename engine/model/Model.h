#pragma once
// A model file (glTF 2.0, .glb or .gltf) read once into the game's frame:
// left-handed, x right, y up, z forward, metres. Pure data: the renderer takes
// its meshes and materials, animation its skeleton and clips, and scene files
// expand its node tree into ordinary objects (`model: Models/Member`).
//
// The file's right-handed numbers are mirrored in x at load (Handedness.h):
// points, normals and tangents, node poses, bind matrices and clip keys alike,
// and triangles are reversed, so nothing downstream ever sees the file's frame.
//
// A file that is broken or inconsistent (an index out of range, a truncated
// buffer, accessor counts that disagree, NaN or infinity in the data, a node
// with two parents) is refused whole: the error names the file and the fault,
// and the load gives nullptr.
//
// Clips are the file's animations, named by the animation's name. Their
// `extras` may carry events and a wrap mode as the art pipeline writes them:
//     "extras": {"wrap": "loop", "events": [{"time": 0.4, "function": "Step", "int": 0}]}
// ("float" instead of "int" for a number; "loop": true is read as wrap "loop";
// wrap "hold" is "clamp").
#include "engine/core/Maths.h"
#include "engine/resources/Resources.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uv0, uv1;
    std::vector<Vec4> colors;
    std::vector<glm::u16vec4> joints;  // indices into the skin's bones
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices;  // triangles, clockwise seen from the front
    Bounds bounds;
    int material = -1;  // index into ModelAsset::materials
    int skin = -1;      // index into ModelAsset::skins, -1 for a static mesh
};

struct SkinData {
    std::vector<int> bones;  // node indices
    std::vector<Mat4> inverseBindPoses;
};

struct MaterialData {
    std::string name;
    Color baseColor{1, 1, 1, 1};
    int baseColorTexture = -1;  // index into ModelAsset::images
    int normalTexture = -1;
    int emissiveTexture = -1;
    Vec3 emissive{0};
    float metallic = 0, roughness = 1;
    bool transparent = false;
    bool doubleSided = false;
};

struct ImageData {
    std::string name;
    std::string mimeType;
    /// The picture file below the resource folder that the model names beside
    /// itself ("Textures/Kit/Concrete.png"); empty for a picture the model
    /// holds. Every model that names a file shares its one texture, so such a
    /// picture keeps no bytes here.
    std::string file;
    std::vector<uint8_t> bytes;  // the encoded picture the model holds (PNG or JPEG)
};

struct NodeData {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<int> meshes;  // one glTF mesh may hold several primitives
};

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// Wrap names as files write them: default, once, loop, pingpong, clamp
/// (the last frame is held; the art pipeline calls it "hold", which reads the same).
/// False (and `out` untouched) for any other text.
bool ParseWrapMode(std::string_view text, WrapMode& out);
std::string_view WrapModeName(WrapMode mode);

struct ClipEvent {
    float time = 0;        // seconds from the clip's start
    std::string function;  // an operation name on the player's object
    std::optional<float> floatArgument;
    std::optional<int> intArgument;
};

struct ClipCurve {
    enum class Property { Position, Rotation, Scale };
    std::string path;  // node path below the model root: "metarig/Hips/Spine"
    Property property = Property::Position;
    bool step = false;         // step interpolation; otherwise linear (rotations: shortest arc)
    std::vector<float> times;  // seconds, ascending
    std::vector<Vec4> values;  // xyz for vectors, xyzw for rotations (unit length)
};

struct ClipData {
    std::string name;
    float length = 0;  // seconds: the last key time, exactly; gameplay is timed by it
    WrapMode wrap = WrapMode::Default;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

class ModelAsset {
public:
    static constexpr std::array<std::string_view, 2> kExtensions{".glb", ".gltf"};
    static std::shared_ptr<ModelAsset> LoadResource(const ResourceFile& file);

    std::string path;
    std::vector<NodeData> nodes;
    std::vector<int> roots;  // top-level nodes of the default scene
    std::vector<MeshData> meshes;
    std::vector<SkinData> skins;
    std::vector<MaterialData> materials;
    std::vector<ImageData> images;
    std::vector<ClipData> clips;

    const ClipData* FindClip(std::string_view name) const;
    int FindNode(std::string_view name) const;
    /// "a/b/c" of a node below the roots.
    std::string NodePath(int node) const;
};

}  // namespace eng
