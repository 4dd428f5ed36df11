#pragma once

#include "orvane/engine/render/texture.h"

namespace Orvane {

enum class RenderTextureFormat {
    /// A byte for each channel.
    ARGB32,
    /// A 16-bit float for each channel, on devices that can draw into those.
    ARGBHalf,
};

/// A texture that cameras and blits draw into. Main thread only.
class RenderTexture : public Texture {
public:
    /// `depthBits` 0 gives it no depth buffer. Raises an ArgumentError for a size below one pixel.
    explicit RenderTexture(PixelSize size, int depthBits = 0,
                           RenderTextureFormat format = RenderTextureFormat::ARGB32);

    /// One from the pool, with whatever was last drawn into it. It goes back to the pool when its
    /// last holder lets go, and is freed after it has lain there for a few frames.
    static std::shared_ptr<RenderTexture> Temporary(
        PixelSize size, int depthBits = 0,
        RenderTextureFormat format = RenderTextureFormat::ARGB32);

    /// Called once a frame by the engine.
    static void AgeTemporaries();

    int depthBits() const { return depthBits_; }
    RenderTextureFormat format() const { return format_; }

private:
    int depthBits_;
    RenderTextureFormat format_;
};

}  // namespace Orvane
