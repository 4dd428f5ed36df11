/*
 * Converts between world, viewport and clip space, and keeps the list of enabled cameras. The
 * projection and the viewport conversions both rest on ViewSizeAt, so points and drawn geometry
 * agree on what the camera sees. OnEnabled and OnDisabled maintain the list, and main() searches
 * it afresh on each call.
 */
#include "orvane/engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/math/number_bounds.h"
#include "orvane/base/reflection/registry.h"
#include "orvane/engine/host/screen.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {
namespace {

struct Enabled {
    std::vector<Handle<Camera>> cameras;
};

}  // namespace

ORVANE_REGISTER(Camera);

Camera* Camera::main() {
    for (const auto& camera : all()) {
        if (camera->sceneObject().tag() == "MainCamera") return camera.get();
    }
    return nullptr;
}

const std::vector<Handle<Camera>>& Camera::all() {
    return Immortal<Enabled>().cameras;
}

Vector2 Camera::pixelSize() const {
    return targetTexture ? Vector2(targetTexture->size()) : Vector2(Screen::size());
}

// The height is fixed and the width follows the target's shape: with orthographicSize 5 on 1920 by
// 1080 pixels the view is 10 high and about 17.8 wide, at any distance.
Vector2 Camera::ViewSizeAt(float distance) const {
    const float halfHeight =
        isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    const auto pixels = pixelSize();
    return 2 * halfHeight * pixels / pixels.y;
}

Matrix4 Camera::viewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(transform().rotation())),
                          -transform().position());
}

void Camera::CheckFields() const {
    CheckAbove("orthographicSize", orthographicSize, 0);
    CheckNumber("fieldOfView", fieldOfView, 1, 179);
    // At 0, projectionMatrix would divide a view size of 0 by 0 for the aspect.
    if (!isOrthographic) CheckAbove("nearPlane", nearPlane, 0);
    CheckAbove("farPlane", farPlane, nearPlane);
}

Matrix4 Camera::projectionMatrix() const {
    const auto half = ViewSizeAt(nearPlane) / 2.0f;
    return isOrthographic
               ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
               : glm::perspective(glm::radians(fieldOfView), half.x / half.y, nearPlane, farPlane);
}

// In a perspective view the size is 0 in the camera's own plane, hence the test, and negative
// behind it, which mirrors x and y. Check z before using them.
Vector3 Camera::WorldToViewport(Vector3 point) const {
    const auto local = glm::inverse(transform().rotation()) * (point - transform().position());
    const auto view = ViewSizeAt(local.z);
    return {view.y == 0 ? Vector2() : Vector2(local) / view + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector3 local((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return transform().position() + transform().rotation() * local;
}

void Camera::OnEnabled() {
    Immortal<Enabled>().cameras.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Immortal<Enabled>().cameras, Handle(this));
}

}  // namespace Orvane
