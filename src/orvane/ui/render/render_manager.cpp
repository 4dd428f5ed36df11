/*
 * Switches quality by copying one level's renderer data, pipeline asset and blur index into the
 * current fields, which the other methods work on. SetRenderBlur and SetCumtomReslution first go
 * through EnsureLevel, which selects a level when there is no current asset. The blur request is
 * remembered apart from the level, so that it can follow a change of level.
 */
#include "orvane/ui/render/render_manager.h"

#include "orvane/engine/host/log.h"
#include "orvane/engine/render/rendering.h"

namespace Orvane::RenderKit {

ORVANE_REGISTER(RenderManager);

void RenderManager::SetRenderQuality(RenderQuality renderQuality) {
    // The blur moves to the new level: the old one stops blurring and drawing through a texture.
    const bool blurs = std::exchange(isBlurOn_, false);
    // Has to run before the fields change, since ApplyBlur acts on whatever renderData holds.
    if (blurs) ApplyBlur(false);
    // A tuple of references: assigning to it writes the three fields themselves.
    auto current = std::tie(renderData, renderPipelineAsset, blurIndex);
    switch (renderQuality) {
        case RenderQuality::HighFidelity:
            current = std::tie(renderDataHighFidelity, renderPipelineAssetHighFidelity,
                               blurIndexHighFidelity);
            break;
        case RenderQuality::Balanced:
            current = std::tie(renderDataBalanced, renderPipelineAssetBalanced, blurIndexBalanced);
            break;
        case RenderQuality::Performant:
            current =
                std::tie(renderDataPerformant, renderPipelineAssetPerformant, blurIndexPerformant);
            break;
    }
    Rendering::SetPipeline(renderPipelineAsset);
    if (blurIndex >= 0 && renderData && !IsSupportBlur()) {
        Log::Error(
            Format("RenderManager: the {0} level's blur index {1} names none of the {2} "
                   "features of its renderer, so it does not blur",
                   renderQuality, blurIndex, renderData->features.size()));
    }
    // If the new level has no asset, EnsureLevel calls this method again for HighFidelity;
    // isBlurOn_ is still false then, so that call does not come back here.
    if (blurs) SetRenderBlur(true);
}

bool RenderManager::IsSupportBlur() const {
    return blurIndex >= 0 && renderData && blurIndex < std::ssize(renderData->features);
}

void RenderManager::SetRenderBlur(bool value) {
    if (!EnsureLevel()) return;
    // Kept even when this level has no blur, for a later one that has.
    isBlurOn_ = value;
    ApplyBlur(value);
}

void RenderManager::ApplyBlur(bool value) {
    renderData->intermediateTextureMode =
        value ? IntermediateTextureMode::Always : IntermediateTextureMode::Auto;
    if (IsSupportBlur()) renderData->features.at(blurIndex)->isActive = value;
    // The backdrop shows the blurred picture, or dims on a level without blur.
    ShaderValues::global().SetInt("_hasBlur", IsSupportBlur());
}

void RenderManager::SetCumtomReslution(int value) {
    // A value of 720 gives a scale of about 0.67.
    if (EnsureLevel()) renderPipelineAsset->SetRenderScale(static_cast<float>(value) / 1080);
}

bool RenderManager::EnsureLevel() {
    if (!renderPipelineAsset) SetRenderQuality(RenderQuality::HighFidelity);
    if (renderData && renderPipelineAsset) return true;
    Log::Error("RenderManager has no quality level; they come from \"RenderManager.prefab\"");
    return false;
}

}  // namespace Orvane::RenderKit
