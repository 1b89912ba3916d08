/*
 * Records commands without running them: each method appends one Command, and commands() hands
 * them back in call order.
 */
#include "engine/graphics/CommandList.h"

namespace eng {

void CommandList::Blit(BlitSource source, std::shared_ptr<RenderTexture> destination,
                       std::shared_ptr<Material> material, int pass) {
    // Only the fields this kind needs are set and the rest keep their defaults, so a reader must
    // look at kind first.
    Command c;
    c.kind = Command::Kind::Blit;
    c.source = std::move(source);
    c.destination = std::move(destination);
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandList::SetGlobalTexture(std::string globalName, std::shared_ptr<Texture> texture) {
    Command c;
    c.kind = Command::Kind::GlobalTexture;
    c.name = std::move(globalName);
    c.texture = std::move(texture);
    commands_.push_back(std::move(c));
}

void CommandList::SetGlobalFloat(std::string globalName, float value) {
    Command c;
    c.kind = Command::Kind::GlobalFloat;
    c.name = std::move(globalName);
    c.value = value;
    commands_.push_back(std::move(c));
}

}  // namespace eng
