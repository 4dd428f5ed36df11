#pragma once

#include <vector>

#include "orvane/engine/canvas/batcher.h"
#include "orvane/engine/canvas/canvas_element.h"
#include "orvane/engine/render/camera.h"
#include "orvane/engine/render/draw_list.h"

namespace Orvane {

class Graphic;

enum class CanvasMode {
    /// Over all cameras. World positions are screen pixels.
    Overlay,
    /// Fills the view of its camera, and is an overlay while it has none.
    Camera,
    /// Stays where its transform is, for every camera to see.
    World,
};
ORVANE_DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World)

/// Draws the graphics of its object and of all below, in hierarchy order; disabled, it hides them.
///
/// The outermost canvas of a branch is its root, and only that one's mode, camera and scaler count.
/// Unless it stands in the world, it sets its own transform to cover the screen.
class Canvas : public CanvasElement {
public:
    /// Itself, unless there is a canvas above it.
    Canvas& root();

    /// Whether a nested canvas leaves its place in the hierarchy for a sorting order of its own.
    bool hasOwnSorting() const { return hasOwnSorting_; }
    void SetOwnSorting(bool hasOwnSorting);
    /// Higher orders are drawn later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// What screen points are converted through; null for an overlay.
    Camera* camera();
    /// Null stands for the overlay.
    bool IsSeenBy(const Camera* viewer);
    /// It must not lie below the canvas, which follows it.
    void SetCamera(Handle<Camera> camera) { camera_ = camera; }

    // Of a root or a canvas with its own sorting, as of the last update; back to front.
    const std::vector<Handle<Graphic>>& graphics() const { return graphics_; }
    auto batches() const { return batcher_.batches(); }

    void OnFieldsWritten() override;

    CanvasMode mode = CanvasMode::Overlay;
    /// How far in front of its camera it stands.
    float distance = 100;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class CanvasUpdater;
    friend class Graphic;

    /// For a root.
    void FitToScreen();
    void Submit(DrawList& list);

    Handle<Camera> camera_;
    bool hasOwnSorting_ = false;
    int sortingOrder_ = 0;
    /// Of a root: pixels per canvas unit.
    float scaleFactor_ = 1;
    /// The scale and the size that its graphics were last aligned to.
    Vector3 grid_;
    std::vector<Handle<Graphic>> graphics_;
    Batcher batcher_;

    ORVANE_DESCRIBE(Canvas, (Component), (mode, camera_, distance, hasOwnSorting_, sortingOrder_));
};

}  // namespace Orvane
