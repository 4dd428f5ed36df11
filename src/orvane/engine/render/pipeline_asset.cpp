/*
 * Loads renderer and pipeline files, and runs the features' passes during a camera's frame. A
 * renderer file maps class names to fields: each name is looked up in the type registry, and the
 * object made from it is filled and then started with Create. A pipeline holds one such renderer
 * and asks its active features for passes.
 */
#include "orvane/engine/render/pipeline_asset.h"

#include <algorithm>

#include "orvane/base/json/json.h"
#include "orvane/base/math/number_bounds.h"

namespace Orvane {
namespace {

struct RendererFile {
    /// The fields of each, by its full class name.
    ValueMap features;
    ORVANE_DESCRIBE(RendererFile, (), (features));
};

}  // namespace

ORVANE_REGISTER(RendererData);
ORVANE_REGISTER(PipelineAsset);

std::shared_ptr<RendererData> RendererData::Decode(const AssetFile& file) {
    RendererFile content;
    file.ReadInto(content);
    auto data = std::make_shared<RendererData>();
    for (const auto& [className, fields] : content.features) {
        const auto* registered = TypeRegistry::Find(className);
        const auto object = registered ? registered->Create() : ObjectRef();
        const auto feature = registered ? object.Share<RenderFeature>() : nullptr;
        if (!feature) throw FormatError(className + " is no render feature");
        // The type of a feature is known only now, so its fields are written back to JSON and read
        // again as a file of their own.
        AssetFile{file.name, Json::Dump(fields), file.source}.ReadInto(*object.type,
                                                                       object.address);
        feature->Create();
        data->features.push_back(feature);
    }
    return data;
}

std::shared_ptr<PipelineAsset> PipelineAsset::Decode(const AssetFile& file) {
    auto pipeline = std::make_shared<PipelineAsset>();
    file.ReadInto(*pipeline);
    // needsColorTexture and RunPasses follow renderer_ without a check, so a file that leaves it
    // out must fail here.
    if (!pipeline->renderer_) throw FormatError("a pipeline needs a renderer");
    return pipeline;
}

void PipelineAsset::SetRenderScale(float scale) {
    // No range is applied here: a scale of 5 is stored as it is, and Rendering clamps it to 2 when
    // it draws.
    CheckNumber<ArgumentError>("A render scale", scale);
    renderScale_ = scale;
}

bool PipelineAsset::needsColorTexture() const {
    return renderer_->intermediateTextureMode == IntermediateTextureMode::Always ||
           std::ranges::any_of(renderer_->features, &RenderFeature::isActive);
}

void PipelineAsset::RunPasses(PassEvent event, const Camera&,
                              const std::shared_ptr<RenderTexture>& color) {
    if (!color) return;
    // The queue is built afresh at each event, so it also holds passes of the other event, which
    // the loop below skips.
    std::vector<RenderPass*> queue;
    for (const auto& feature : renderer_->features) {
        if (feature->isActive) feature->AddRenderPasses(queue);
    }
    for (auto* pass : queue) {
        if (pass->renderPassEvent != event) continue;
        CommandBuffer commands(color);
        pass->Configure(commands, color->size());
        pass->Execute(commands);
        commands.Execute();
    }
}

}  // namespace Orvane
