/*
 * Reaches the UI camera through the UIManager, takes pictures with it and maps world points onto
 * the UI canvas.
 */
#include "orvane/ui/adapters/ui_camera_util.h"

#include "orvane/engine/host/screen.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/ui/panels/ui_mgr.h"

namespace Orvane::UIKit::UICameraUtil {

Handle<Camera> UICamera() {
    return UIManager::Instance()->UICamera()->mCamera;
}

std::shared_ptr<Texture> CaptureCamera(const Rect& rect) {
    auto& camera = *UICamera();
    camera.targetTexture = std::make_shared<RenderTexture>(PixelSize(Screen::size()));
    // Clears the target on every way out, exceptions included, so that the camera does not go on
    // drawing into the temporary texture.
    const OnScopeExit whenDone([&] { camera.targetTexture.reset(); });
    Rendering::DrawCamera(camera);
    auto picture = Rendering::ReadPixels(camera.targetTexture.get(), rect);
    picture.MakeOpaque();
    return std::make_shared<Texture>(std::move(picture));
}

Vector2 Convert3DToUI(const Camera* camera, Vector3 position) {
    if (!camera) return {};
    const auto& canvas = UIMgr::MCanvas()->sceneObject().rectTransform();
    // A point that cannot be mapped gives zero, just like a missing camera.
    return ScreenToLocal(canvas, camera->WorldToScreen(position)).value_or(Vector2());
}

}  // namespace Orvane::UIKit::UICameraUtil
