/*
 * Blurs a camera's colour by blitting it back and forth between two work textures. Create builds
 * the pass from the settings, AddRenderPasses names its source and queues it, Configure reserves
 * the textures and Execute records the blits. The result ends either in the source again or in a
 * global texture.
 */
#include "orvane/ui/render/kawase_blur.h"

namespace Orvane::RenderKit {
namespace {

using Pass = KawaseBlurRendererFeature::CustomRenderPass;

constexpr const char* firstWorkTexture = "tmpBlurRT1";
constexpr const char* secondWorkTexture = "tmpBlurRT2";

}  // namespace

ORVANE_REGISTER(KawaseBlurRendererFeature);

void KawaseBlurRendererFeature::Create() {
    scriptablePass_ = std::make_shared<Pass>("KawaseBlur", settings);
}

void KawaseBlurRendererFeature::AddRenderPasses(std::vector<RenderPass*>& queue) {
    scriptablePass_->Setup(CommandBuffer::cameraColor);
    // The queue gets a plain pointer while scriptablePass_ keeps the ownership, so Create must
    // have run first.
    queue.push_back(scriptablePass_.get());
}

Pass::CustomRenderPass(std::string profilerTag, KawaseBlurSettings settings)
    : profilerTag(std::move(profilerTag)), settings_(std::move(settings)) {
    if (settings_.downsample < 1) throw ArgumentError("A blur's downsample must be at least 1");
    if (settings_.blurPasses < 1 || settings_.blurPasses > mostBlurPasses) {
        throw ArgumentError(Format("A blur cannot have {0} passes: it has 1 to {1}",
                                   settings_.blurPasses, mostBlurPasses));
    }
    renderPassEvent = settings_.renderPassEvent;
}

void Pass::Configure(CommandBuffer& commands, PixelSize cameraSize) {
    // With downsample 4, 1920x1080 becomes 480x270; the lower bound of 1 keeps a tiny camera from
    // asking for an empty texture.
    const auto size = glm::max(cameraSize / settings_.downsample, 1);
    commands.GetTemporary(firstWorkTexture, size);
    commands.GetTemporary(secondWorkTexture, size);
}

void Pass::Execute(CommandBuffer& commands) {
    const auto blur = [&](const std::string& from, const std::string& to, int step) {
        commands.SetGlobalFloat("_offset", static_cast<float>(step) + 0.5f);
        commands.Blit(from, to, settings_.blurMaterial);
    };
    std::string latest = firstWorkTexture, spare = secondWorkTexture;
    const int lastStep = settings_.blurPasses - 1;

    blur(source_, latest, 1);
    // With 4 passes the offsets are 1.5, 1.5, 2.5 and 3.5. The swap keeps the newest picture in
    // latest, so no blit reads the texture it writes.
    for (int step = 1; step < lastStep; ++step) {
        blur(latest, spare, step);
        std::swap(latest, spare);
    }
    blur(latest, settings_.copyToFramebuffer ? source_ : spare, lastStep);
    if (!settings_.copyToFramebuffer) commands.SetGlobalTexture(settings_.targetName, spare);
}

}  // namespace Orvane::RenderKit
