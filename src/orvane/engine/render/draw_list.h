#pragma once

#include <span>
#include <vector>

#include "orvane/engine/render/renderer.h"

namespace Orvane {

class Camera;

/// What one camera draws, or what is drawn over all cameras.
///
/// Opaque queues come first. The rest goes by sorting order, then render queue, then from far to
/// near, and last by the order of adding.
class DrawList {
public:
    struct Item {
        DrawCall call;
        int sortingOrder = 0;
        float depth = 0;
        std::size_t sequence = 0;
    };

    /// Empties the list. A null camera stands for the overlay, whose world is the screen's pixels.
    void Begin(const Camera* camera);
    const Camera* camera() const { return camera_; }

    /// The call's transform leads into the world; the list adds the view to it. What the call
    /// points to must stay as it is until the frame is drawn.
    void Add(DrawCall call, int sortingOrder);

    void Sort();
    /// After Sort(), in drawing order.
    std::span<const Item> opaque() const { return std::span(items_).first(opaqueCount_); }
    std::span<const Item> transparent() const { return std::span(items_).subspan(opaqueCount_); }

private:
    const Camera* camera_ = nullptr;
    Matrix4 view_;
    Matrix4 projection_;
    std::vector<Item> items_;
    std::size_t opaqueCount_ = 0;
};

/// Anything that cameras draw: canvases, meshes, particles. See Rendering::Add.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    /// Called for every list of a frame; adds what that list's camera sees of it.
    virtual void Submit(DrawList& list) = 0;
};

}  // namespace Orvane
