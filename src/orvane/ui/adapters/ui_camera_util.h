#pragma once

#include <memory>

#include "orvane/engine/render/camera.h"

/// Main thread only.
namespace Orvane::UIKit::UICameraUtil {

Handle<Camera> UICamera();

inline void SetPerspectiveMode() {
    UICamera()->isOrthographic = false;
}
inline void SetOrthographicMode() {
    UICamera()->isOrthographic = true;
}

/// An opaque picture of what the UI camera draws in that part of the screen. It draws the canvas
/// only while that is in camera mode.
std::shared_ptr<Texture> CaptureCamera(const Rect& rect);

/// The point of the UI canvas at which `camera` shows a world position; zero without a camera.
Vector2 Convert3DToUI(const Camera* camera, Vector3 position);

}  // namespace Orvane::UIKit::UICameraUtil
