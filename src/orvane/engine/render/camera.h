#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/engine/render/render_texture.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

enum class CameraRenderType {
    Base,
    /// Drawn only as part of a base camera's stack, over what that has drawn.
    Overlay,
};
ORVANE_DESCRIBE_ENUM(CameraRenderType, Base, Overlay)

/// Looks along its transform's forward axis; the transform's scale does not count.
///
/// A screen point is in pixels of the camera's target and a viewport point runs from 0 to 1, both
/// from the bottom left. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// The first enabled camera whose object has the tag "MainCamera"; else null.
    static Camera* main();
    /// Those that are enabled, in the order in which they became so.
    static const std::vector<Handle<Camera>>& all();

    /// Of its target texture, or else of the screen.
    Vector2 pixelSize() const;
    /// The width and height of what it sees at a distance.
    Vector2 ViewSizeAt(float distance) const;
    bool Sees(int layer) const { return (layers & Layers::MaskOf(layer)) != 0; }

    Matrix4 viewMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const { return point * Vector3(pixelSize(), 1); }
    Vector3 ScreenToViewport(Vector3 point) const { return point / Vector3(pixelSize(), 1); }
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }

    bool isOrthographic = false;
    /// Half the height that an orthographic camera sees; above 0.
    float orthographicSize = 5;
    /// From the bottom to the top, in degrees: 1 to 179.
    float fieldOfView = 60;
    /// Above 0 for a perspective camera, and always short of farPlane.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// Without one, a base camera draws over what is there.
    std::optional<Color> background = Color::black();
    /// A bit for each layer that it sees.
    LayerMask layers = Layers::all;
    /// Base cameras of a higher order are drawn later.
    int order = 0;
    CameraRenderType renderType = CameraRenderType::Base;
    /// The overlay cameras that are drawn after it, into the same target.
    std::vector<Handle<Camera>> stack;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Any other view gives a projection that cannot be turned back into points.
    void CheckFields() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    ORVANE_DESCRIBE(Camera, (Component),
                    (isOrthographic, orthographicSize, fieldOfView, nearPlane, farPlane, background,
                     layers, order, renderType, stack));
};

}  // namespace Orvane
