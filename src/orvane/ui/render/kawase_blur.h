#pragma once

#include <string>

#include "orvane/engine/render/pipeline_asset.h"

namespace Orvane::RenderKit {

/// Blurs what each camera has drawn, into a global texture or in place.
class KawaseBlurRendererFeature : public RenderFeature {
public:
    /// Each pass blits the whole work texture once, reaching a texel further than the last: 32
    /// reach some 500 texels, past which the picture is one colour, and many more stall the frame.
    static constexpr int mostBlurPasses = 32;

    struct KawaseBlurSettings {
        PassEvent renderPassEvent = PassEvent::AfterTransparent;
        /// Its shader reads the distance of its samples, in texels, from "_offset".
        std::shared_ptr<Material> blurMaterial;
        /// From 1 to mostBlurPasses; the pass refuses any other number with an ArgumentError.
        int blurPasses = 1;
        /// Divides the camera's size, for the work textures.
        int downsample = 1;
        bool copyToFramebuffer = false;
        std::string targetName = "_blurTexture";
        ORVANE_DESCRIBE(KawaseBlurSettings, (),
                        (renderPassEvent, blurMaterial, blurPasses, downsample, copyToFramebuffer,
                         targetName));
    };

    class CustomRenderPass : public RenderPass {
    public:
        CustomRenderPass(std::string profilerTag, KawaseBlurSettings settings);

        /// The name of the texture to blur.
        void Setup(std::string source) { source_ = std::move(source); }
        void Configure(CommandBuffer& commands, PixelSize cameraSize) override;
        void Execute(CommandBuffer& commands) override;

        const std::string profilerTag;

    private:
        KawaseBlurSettings settings_;
        std::string source_;
    };

    /// Takes the settings as they are now.
    void Create() override;
    void AddRenderPasses(std::vector<RenderPass*>& queue) override;

    KawaseBlurSettings settings;

private:
    std::shared_ptr<CustomRenderPass> scriptablePass_;

    ORVANE_DESCRIBE(KawaseBlurRendererFeature, (RenderFeature), (settings));
};

}  // namespace Orvane::RenderKit
