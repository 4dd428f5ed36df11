#pragma once

#include <optional>

#include "orvane/engine/render/geometry.h"
#include "orvane/engine/render/material.h"
#include "orvane/engine/render/render_texture.h"

namespace Orvane {

/// Everything in it is borrowed for the call.
struct DrawCall {
    const Geometry* geometry = nullptr;
    const Material* material = nullptr;
    /// Null for the material's own main texture.
    const Texture* texture = nullptr;
    /// From the geometry's space to the target's, which runs from -1 to 1.
    Matrix4 transform;
    /// Nothing is drawn outside this rectangle of the geometry's space.
    std::optional<Rect> clip;
    bool testsDepth = false;
    /// Writes over the target, whatever the material's blending.
    bool overwrites = false;
};

/// What the engine asks of a graphics back end. The back end copies textures, geometry and shaders
/// to the device when it first meets them, and drops its copies once they are gone.
/// Main thread only.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Where the calls below draw and read: a texture or, for null, the screen.
    virtual void SetTarget(const RenderTexture* target) = 0;
    /// Always clears the depth; without a colour, only that.
    virtual void Clear(std::optional<Color> color) = 0;
    /// Raises a FormatError the first time it meets a shader that does not compile, and leaves out
    /// what uses that shader from then on.
    virtual void Draw(const DrawCall& call) = 0;
    virtual Picture ReadPixels(PixelSize from, PixelSize size) = 0;

    /// Compiles ahead of the first use. Raises a FormatError that names the shader.
    virtual void Prepare(const Shader& shader) = 0;
    /// Called after the last drawing of a frame.
    virtual void EndFrame() = 0;
};

}  // namespace Orvane
