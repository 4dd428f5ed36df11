/*
 * Builds the camera stack at creation: the main camera finds its own Camera, stacks the UI camera
 * on it, then registers with the RenderManager.
 */
#include "orvane/ui/render/stack_cameras.h"

#include "orvane/ui/panels/ui_manager.h"
#include "orvane/ui/render/render_manager.h"

namespace Orvane::RenderKit {

ORVANE_REGISTER(UIStackCamera);
ORVANE_REGISTER(MainStackCamera);

void MainStackCamera::OnCreated() {
    // Comes first, since AddOverlayCamera reaches the stack through camera_.
    camera_ = GetComponent<Camera>();
    AddOverlayCamera(*UIKit::UIManager::Instance()->UICamera());
    RenderManager::Instance()->SetMainCamera(this);
}

void MainStackCamera::AddOverlayCamera(Camera& camera) {
    camera.renderType = CameraRenderType::Overlay;
    auto& stack = camera_->stack;
    if (std::ranges::count(stack, Handle(&camera)) == 0) stack.emplace_back(camera);
}

}  // namespace Orvane::RenderKit
