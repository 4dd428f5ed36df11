/*
 * Places a root canvas on the screen or before its camera, and hands finished batches to the draw
 * list. The mode and the camera are asked of the root, while the batches and the sorting order are
 * the canvas's own. Written fields only mark the order as stale at the updater, which later calls
 * FitToScreen and Submit.
 */
#include "orvane/engine/canvas/canvas.h"

#include "orvane/engine/canvas/canvas_scaler.h"
#include "orvane/engine/canvas/canvas_updater.h"
#include "orvane/engine/host/screen.h"

namespace Orvane {
namespace {

/// Leaves a transform that already has the pose untouched.
void SetWorldPose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
    const auto* parent = transform.parent();
    if (parent) rotation = glm::inverse(parent->rotation()) * rotation;
    if (glm::normalize(rotation) != transform.localRotation()) transform.SetLocalRotation(rotation);
    // Dividing by the parent's scale cancels it out. The lower limit avoids a division by zero
    // below a parent that is scaled to 0.
    transform.SetLocalScale(scale / (parent ? glm::max(parent->worldScale(), 1e-6f) : Vector3(1)));
    transform.SetPosition(position);
}

}  // namespace

ORVANE_REGISTER(Canvas);

Canvas& Canvas::root() {
    const auto* parent = transform().parent();
    auto* outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer ? outer->root() : *this;
}

void Canvas::SetOwnSorting(bool hasOwnSorting) {
    if (std::exchange(hasOwnSorting_, hasOwnSorting) != hasOwnSorting) OnFieldsWritten();
}

Camera* Canvas::camera() {
    const auto& top = root();
    if (top.mode == CanvasMode::Overlay) return nullptr;
    // In Camera mode a missing camera gives null, which stands for the overlay; in World mode the
    // main camera takes its place.
    return top.camera_ || top.mode == CanvasMode::Camera ? top.camera_.get() : Camera::main();
}

void Canvas::OnFieldsWritten() {
    CanvasUpdater::Get().InvalidateOrder();
}

void Canvas::OnCreated() {
    // The components below can rely on their sizes from their own creation on.
    if (&root() == this) FitToScreen();
}

void Canvas::OnEnabled() {
    CanvasElement::OnEnabled();
    if (&root() == this) FitToScreen();
    CanvasUpdater::Get().Add(*this);
}

void Canvas::OnDisabled() {
    CanvasElement::OnDisabled();
    CanvasUpdater::Get().Remove(*this);
}

void Canvas::FitToScreen() {
    auto& rect = rectTransform();
    const auto* viewer = mode == CanvasMode::Camera ? camera_.get() : nullptr;
    // At least one pixel each way, as the size is divided by further down.
    const auto pixels = glm::max(viewer ? viewer->pixelSize() : Screen::size(), 1.0f);
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : 1;
    if (mode == CanvasMode::World) return;

    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(pixels / scaleFactor_);
    if (viewer) {
        // The scale makes the canvas as high as the view at that distance: a view of 10 world
        // units over a canvas of 1000 gives 0.01.
        SetWorldPose(rect, viewer->ViewportToWorld({0.5f, 0.5f, distance}),
                     viewer->transform().rotation(),
                     viewer->ViewSizeAt(distance).y / rect.size().y);
    } else {
        // On 1080 by 1920 pixels with a factor of 2, the canvas measures 540 by 960 units, is
        // scaled by 2 and has its center at (540, 960), so that world positions are pixels.
        SetWorldPose(rect, {pixels / 2.0f, 0}, Quaternion(), scaleFactor_);
    }
}

bool Canvas::IsSeenBy(const Camera* viewer) {
    // For the other two modes, null on both sides is a match: the overlay is being drawn.
    const bool isSeen = root().mode == CanvasMode::World ? viewer != nullptr : viewer == camera();
    return isSeen && (!viewer || viewer->Sees(sceneObject().layer()));
}

void Canvas::Submit(DrawList& list) {
    if (!IsSeenBy(list.camera())) return;
    const auto& top = root();
    for (const auto& batch : batches()) {
        const auto& [material, texture, clip] = batch->key;
        // Pieces are placed in the root's space, so a nested canvas is drawn with the root's
        // matrix too, not with its own.
        list.Add(
            {&batch->geometry, material.get(), texture.get(), top.transform().localToWorld(), clip},
            sortingOrder_);
    }
}

}  // namespace Orvane
