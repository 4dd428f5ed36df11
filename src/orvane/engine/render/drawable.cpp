/*
 * Ties a component to the renderer: it is registered while enabled, and Submit asks the subclass
 * for a shape and adds it with a material.
 */
#include "orvane/engine/render/drawable.h"

#include "orvane/base/reflection/registry.h"
#include "orvane/engine/render/camera.h"
#include "orvane/engine/render/rendering.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

ORVANE_REGISTER(MeshDrawable);

Material& Drawable::OwnMaterial() {
    // A material assigned since the last copy no longer matches and is copied anew. Null needs its
    // own test, as it would equal an expired ownMaterial_.
    if (!material || material != ownMaterial_.lock()) {
        material = (material ? material : Material::standard())->Copy();
        ownMaterial_ = material;
    }
    return *material;
}

bool Drawable::IsSeenBy(const Camera* camera) const {
    return camera && camera->Sees(sceneObject().layer());
}

void Drawable::Submit(DrawList& list) {
    if (!IsSeenBy(list.camera())) return;
    auto call = Shape(list.camera());
    call.material = (material ? material : Material::standard()).get();
    if (call.geometry) list.Add(call, sortingOrder);
}

void Drawable::OnEnabled() {
    Rendering::Add(*this);
}

void Drawable::OnDisabled() {
    Rendering::Remove(*this);
}

DrawCall MeshDrawable::Shape(const Camera*) {
    // Geometry without indices would be drawn as quads.
    if (!mesh || mesh->triangles().empty()) return {};
    return {.geometry = &mesh->geometry(), .transform = transform().localToWorld()};
}

}  // namespace Orvane
