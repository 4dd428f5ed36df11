#pragma once

#include <memory>

#include "orvane/engine/render/render_texture.h"

namespace Orvane {

class Camera;

/// The points of a camera's frame at which a pipeline may draw.
enum class PassEvent { AfterOpaque, AfterTransparent };
ORVANE_DESCRIBE_ENUM(PassEvent, AfterOpaque, AfterTransparent)

/// Shapes how every camera stack is drawn. See Rendering::SetPipeline.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;

    /// Cameras that draw to the screen do so at this multiple of its size, and the result is
    /// stretched over it. Overlay canvases keep the screen's own resolution.
    virtual float renderScale() const = 0;

    /// Whether cameras must draw into a texture also at scale 1, so that a pass can read it.
    virtual bool needsColorTexture() const = 0;

    /// Called at each event for each camera of a stack. `color` holds what the stack has drawn so
    /// far, and is null while it draws straight to the screen. Passes work with Rendering::Blit,
    /// temporary render textures and ShaderValues::global().
    virtual void RunPasses(PassEvent event, const Camera& camera,
                           const std::shared_ptr<RenderTexture>& color) = 0;
};

}  // namespace Orvane
