#pragma once
// A named list of drawing commands that a camera runs at one point of its
// rendering (after everything, for screen copies). The list belongs to
// whoever made it; the camera only keeps it until it is removed.
#include "engine/core/Maths.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Material;
class RenderTexture;
class Texture;

/// Where a copy reads from: the camera's image as it stands, or a texture.
struct BlitSource {
    enum class Kind { CameraTarget, Texture };
    Kind kind = Kind::CameraTarget;
    std::shared_ptr<Texture> texture;
    static BlitSource CurrentTarget() { return {}; }
    static BlitSource Of(std::shared_ptr<Texture> texture) { return {Kind::Texture, std::move(texture)}; }
};

class CommandList {
public:
    explicit CommandList(std::string name = {}) : name(std::move(name)) {}
    std::string name;

    /// Copies into a render texture, plainly or through a material's pass (-1: all passes).
    void Blit(BlitSource source, std::shared_ptr<RenderTexture> destination,
              std::shared_ptr<Material> material = nullptr, int pass = -1);
    void SetGlobalTexture(std::string name, std::shared_ptr<Texture> texture);
    void SetGlobalFloat(std::string name, float value);
    void Clear() { commands_.clear(); }
    size_t size() const { return commands_.size(); }

    struct Command {
        enum class Kind { Blit, GlobalTexture, GlobalFloat };
        Kind kind = Kind::Blit;
        BlitSource source;
        std::shared_ptr<RenderTexture> destination;
        std::shared_ptr<Material> material;
        int pass = -1;
        std::string name;
        std::shared_ptr<Texture> texture;
        float value = 0;
    };
    const std::vector<Command>& commands() const { return commands_; }

private:
    std::vector<Command> commands_;
};

}  // namespace eng
