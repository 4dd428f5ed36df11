#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orvane/engine/render/material.h"
#include "orvane/engine/render/render_texture.h"

namespace Orvane {

/// Drawing that a render pass records, for the pipeline to carry out. Textures go by name.
class CommandBuffer {
public:
    /// The name of what the camera has drawn so far.
    static constexpr const char* cameraColor = "cameraColor";

    explicit CommandBuffer(std::shared_ptr<RenderTexture> color);

    /// Takes a texture from the pool, for as long as the buffer lives.
    void GetTemporary(const std::string& name, PixelSize size);

    // A name that stands for no texture raises a MissingKeyError.
    void Blit(const std::string& source, const std::string& target,
              std::shared_ptr<Material> material);
    void SetGlobalTexture(std::string name, const std::string& texture);
    void SetGlobalFloat(std::string name, float value);

    /// Runs the commands in order, and forgets them.
    void Execute();

private:
    std::shared_ptr<RenderTexture> Named(const std::string& name) const;

    std::map<std::string, std::shared_ptr<RenderTexture>> textures_;
    std::vector<std::function<void()>> commands_;
};

}  // namespace Orvane
