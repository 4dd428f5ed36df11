#pragma once

#include "orvane/engine/render/render_texture.h"
#include "orvane/platform/gles/gl_name.h"

namespace Orvane::Gles {

/// The device's copy of a texture. Its colours are premultiplied, so that filtering does not pull
/// the colour of clear pixels into an edge.
class DeviceTexture {
public:
    /// Binds it to the active unit, with the pixels it has now. Raises a RangeError when the device
    /// cannot hold it.
    void Bind(const Texture& texture);
    /// Makes it what is drawn into and read from.
    void BindAsTarget(const RenderTexture& texture);

private:
    void MakeTarget(const RenderTexture& texture);

    TextureName name_;
    FramebufferName framebuffer_;
    RenderbufferName depth_;
    PixelSize size_{0};
    std::uint64_t revision_ = 0;
};

/// Of the bound target, no longer premultiplied.
Picture ReadTarget(PixelSize from, PixelSize size);

}  // namespace Orvane::Gles
