#pragma once

#include <memory>

#include "orvane/engine/render/draw_list.h"
#include "orvane/engine/render/mesh.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

/// Base of the components that cameras draw in the world with a material. They are sorted among
/// the canvases of the same camera.
class Drawable : public Component, public DrawSource {
public:
    /// Replaces `material` with a copy the first time, so that changing it changes nothing else.
    Material& OwnMaterial();

    void Submit(DrawList& list) final;

    /// Null for the standard one.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

protected:
    /// A null camera is the overlay, which by default sees none.
    virtual bool IsSeenBy(const Camera* camera) const;
    /// Gives the geometry and its transform into the world, as `camera` is to see them. A call
    /// without geometry draws nothing. The material is filled in afterwards.
    virtual DrawCall Shape(const Camera* camera) = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::weak_ptr<Material> ownMaterial_;

    ORVANE_DESCRIBE(Drawable, (Component), (material, sortingOrder));
};

/// Draws a mesh, unlit, where its transform is.
class MeshDrawable : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;

protected:
    DrawCall Shape(const Camera* camera) override;

    ORVANE_DESCRIBE(MeshDrawable, (Drawable), (mesh));
};

}  // namespace Orvane
