// The render pipeline that content describes; the files are in docs/formats/drawing.md.
#pragma once

#include <memory>
#include <vector>

#include "orvane/engine/render/command_buffer.h"
#include "orvane/engine/render/render_pipeline.h"

namespace Orvane {

/// Drawing of its own at one point of a camera's frame.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// `cameraSize` is that of the camera's colour texture.
    virtual void Configure(CommandBuffer& commands, PixelSize cameraSize) {}
    virtual void Execute(CommandBuffer& commands) = 0;

    PassEvent renderPassEvent = PassEvent::AfterTransparent;
};

/// Adds passes to every camera's frame while it is active. Register a derived class.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;

    /// Once, when its fields are read.
    virtual void Create() = 0;
    virtual void AddRenderPasses(std::vector<RenderPass*>& queue) = 0;

    bool isActive = true;
    ORVANE_DESCRIBE(RenderFeature, (), (isActive));
};

/// When cameras draw into a texture first: only for an active feature or a scale, or always.
enum class IntermediateTextureMode { Auto, Always };

/// A list of features; a ".renderer" file.
class RendererData : public Asset {
public:
    static std::shared_ptr<RendererData> Decode(const AssetFile& file);

    std::vector<std::shared_ptr<RenderFeature>> features;
    IntermediateTextureMode intermediateTextureMode = IntermediateTextureMode::Auto;
};

/// A renderer's features at a render scale; a ".pipeline" file.
class PipelineAsset : public Asset, public RenderPipeline {
public:
    static std::shared_ptr<PipelineAsset> Decode(const AssetFile& file);

    float renderScale() const override { return renderScale_; }
    /// Drawn within the renderer's bounds; one that is not finite raises an ArgumentError.
    void SetRenderScale(float scale);

    bool needsColorTexture() const override;
    void RunPasses(PassEvent event, const Camera& camera,
                   const std::shared_ptr<RenderTexture>& color) override;

private:
    std::shared_ptr<RendererData> renderer_;
    float renderScale_ = 1;

    ORVANE_DESCRIBE(PipelineAsset, (), (renderer_, renderScale_));
};

}  // namespace Orvane
