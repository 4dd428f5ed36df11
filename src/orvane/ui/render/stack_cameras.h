#pragma once

#include "orvane/engine/render/camera.h"

namespace Orvane::RenderKit {

/// On the UI camera.
class UIStackCamera : public Component {
public:
    Handle<Camera> mCamera;
    ORVANE_DESCRIBE(UIStackCamera, (Component), (mCamera));
};

/// On a scene's main camera. When it is created it stacks the UI camera on that one, so that the
/// blur sees both, and makes itself known to the RenderManager.
class MainStackCamera : public Component {
public:
    Handle<Camera> mCamera() const { return camera_; }

    /// Makes it an overlay, and the last of the stack unless it is there already.
    void AddOverlayCamera(Camera& camera);
    void AddOverlayCamera(const UIStackCamera& mainCamera) {
        AddOverlayCamera(*mainCamera.mCamera);
    }
    void SetCameraRenderType(CameraRenderType type) { camera_->renderType = type; }

protected:
    void OnCreated() override;

private:
    Handle<Camera> camera_;
};

}  // namespace Orvane::RenderKit
