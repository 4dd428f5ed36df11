/*
 * Turns each request into a closure that Execute calls later. Names are resolved while recording:
 * an unknown one throws there and not in Execute, and giving a name a new texture leaves recorded
 * commands on the old one.
 */
#include "orvane/engine/render/command_buffer.h"

#include "orvane/engine/render/rendering.h"

namespace Orvane {

CommandBuffer::CommandBuffer(std::shared_ptr<RenderTexture> color)
    : textures_{{cameraColor, std::move(color)}} {}

void CommandBuffer::GetTemporary(const std::string& name, PixelSize size) {
    textures_[name] = RenderTexture::Temporary(size);
}

void CommandBuffer::Blit(const std::string& source, const std::string& target,
                         std::shared_ptr<Material> material) {
    // The closure shares ownership of the textures and the material, so they last until it has
    // run.
    commands_.emplace_back([from = Named(source), to = Named(target), with = std::move(material)] {
        Rendering::Blit(*from, to.get(), with.get());
    });
}

void CommandBuffer::SetGlobalTexture(std::string name, const std::string& texture) {
    commands_.emplace_back([name = std::move(name), value = Named(texture)] {
        ShaderValues::global().SetTexture(name, value);
    });
}

void CommandBuffer::SetGlobalFloat(std::string name, float value) {
    commands_.emplace_back(
        [name = std::move(name), value] { ShaderValues::global().SetFloat(name, value); });
}

void CommandBuffer::Execute() {
    // The list is emptied before the first command runs, so one that throws leaves nothing to be
    // run again.
    for (const auto& command : std::exchange(commands_, {})) command();
}

std::shared_ptr<RenderTexture> CommandBuffer::Named(const std::string& name) const {
    const auto entry = textures_.find(name);
    if (entry == textures_.end()) throw MissingKeyError("The pass has no texture " + name);
    return entry->second;
}

}  // namespace Orvane
