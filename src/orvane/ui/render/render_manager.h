#pragma once

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/engine/render/pipeline_asset.h"
#include "orvane/ui/render/stack_cameras.h"

namespace Orvane::RenderKit {

enum class RenderQuality { HighFidelity, Balanced, Performant };
ORVANE_DESCRIBE_ENUM(RenderQuality, HighFidelity, Balanced, Performant)

/// Chooses among the quality levels that "RenderManager.prefab" gives. The blur and the resolution
/// are set on the current level; while there is none, setting them selects HighFidelity.
class RenderManager : public Core::SceneSingleton<RenderManager> {
public:
    /// A value that is no level applies the current one again.
    void SetRenderQuality(RenderQuality renderQuality);
    /// False also when the level's blur index names none of its renderer's features.
    bool IsSupportBlur() const;
    /// Stays with the levels selected later, until it is switched off.
    void SetRenderBlur(bool value);
    /// 1080 is the screen's own resolution.
    void SetCumtomReslution(int value);

    Handle<MainStackCamera> mainCamera() const { return mainCamera_; }
    void SetMainCamera(Handle<MainStackCamera> camera) { mainCamera_ = camera; }
    void AddOverlayCamera(const UIStackCamera& camera) { mainCamera_->AddOverlayCamera(camera); }

private:
    /// False when the manager has no levels.
    bool EnsureLevel();
    /// On the current level, which has its renderer data.
    void ApplyBlur(bool value);

    // Under their names in the template. A blur index is the blur's place among the renderer's
    // features, and negative for a level without blur.
    std::shared_ptr<RendererData> renderDataHighFidelity, renderDataBalanced, renderDataPerformant;
    std::shared_ptr<PipelineAsset> renderPipelineAssetHighFidelity, renderPipelineAssetBalanced,
        renderPipelineAssetPerformant;
    int blurIndexHighFidelity = 0, blurIndexBalanced = 0, blurIndexPerformant = 0;

    std::shared_ptr<RendererData> renderData;
    std::shared_ptr<PipelineAsset> renderPipelineAsset;
    int blurIndex = 0;
    Handle<MainStackCamera> mainCamera_;
    /// While a blurred window is open, whichever level is current.
    bool isBlurOn_ = false;

    ORVANE_DESCRIBE(RenderManager, (Component),
                    (renderDataHighFidelity, renderPipelineAssetHighFidelity, blurIndexHighFidelity,
                     renderDataBalanced, renderPipelineAssetBalanced, blurIndexBalanced,
                     renderDataPerformant, renderPipelineAssetPerformant, blurIndexPerformant,
                     renderData, renderPipelineAsset, blurIndex));
};

}  // namespace Orvane::RenderKit
