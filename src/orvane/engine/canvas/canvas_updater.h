#pragma once

#include <vector>

#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/graphic.h"

namespace Orvane {

/// Takes note of what changes on the canvases, and rebuilds just that before the next drawing. For
/// the engine's own use. Main thread only.
class CanvasUpdater : public Tracked, public DrawSource {
public:
    static CanvasUpdater& Get();
    CanvasUpdater();

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, Handle(canvas)); }

    /// An element came, went or changed its place in the hierarchy.
    void InvalidateOrder() { isOrderStale_ = true; }
    /// The alpha of a group or the area of a clip has changed.
    void InvalidateInherited() { isInheritedStale_ = true; }
    void Enqueue(Graphic& graphic) { queue_.emplace_back(graphic); }

    /// Does nothing inside an update.
    void Update();
    void Submit(DrawList& list) override;

    /// The roots and the canvases with their own sorting, in hierarchy order.
    const std::vector<Handle<Canvas>>& sortingCanvases() const { return sortingCanvases_; }

private:
    void FitRoots();
    void Reorder();
    void Visit(Transform& transform, Graphic::Surroundings surroundings);
    void PassOnInherited();
    void RebuildQueued();
    void ForEachGraphic(const auto& visit);

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Canvas>> roots_;
    std::vector<Handle<Canvas>> sortingCanvases_;
    /// The outer ones first.
    std::vector<Handle<RectClip>> clips_;
    std::vector<Handle<Graphic>> queue_;
    std::uint32_t atlasEpoch_ = 0;
    bool isOrderStale_ = false;
    bool isInheritedStale_ = false;
    bool isUpdating_ = false;

    // Kept for their memory.
    std::vector<Handle<Graphic>> rebuilding_;
    std::vector<Batcher::Piece*> pieces_;
};

}  // namespace Orvane
