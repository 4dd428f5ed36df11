/*
 * Collects the draw calls of one camera or of the overlay and puts them in drawing order. Begin
 * sets the matrices that Add applies, and Sort must follow the last Add, as it also counts where
 * the opaque items end.
 */
#include "orvane/engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "orvane/engine/host/screen.h"
#include "orvane/engine/render/camera.h"

namespace Orvane {
namespace {

/// How far an overlay may reach out of the screen's plane when it is turned.
constexpr float overlayDepth = 1e5f;

bool IsOpaque(const DrawList::Item& item) {
    return item.call.material->renderQueue <= Material::lastOpaqueQueue;
}

// Opaque items ignore sorting order and depth. For the others depth is negated, so 10 ranks as
// -10, ahead of 2. The sequence settles ties, since the sort is not stable.
auto RankOf(const DrawList::Item& item) {
    const bool isOpaque = IsOpaque(item);
    return std::tuple(!isOpaque, isOpaque ? 0 : item.sortingOrder, item.call.material->renderQueue,
                      isOpaque ? 0 : -item.depth, item.sequence);
}

}  // namespace

void DrawList::Begin(const Camera* camera) {
    const Vector2 screen = Screen::size();
    camera_ = camera;
    view_ = camera ? camera->viewMatrix() : Matrix4();
    projection_ = camera ? camera->projectionMatrix()
                         : glm::ortho(0.0f, screen.x, 0.0f, screen.y, -overlayDepth, overlayDepth);
    items_.clear();
    opaqueCount_ = 0;
}

void DrawList::Add(DrawCall call, int sortingOrder) {
    const auto toView = view_ * call.transform;
    const float depth = toView[3].z;
    // A NaN depth would break the ordering that the sort relies on.
    if (!std::isfinite(depth)) return;
    call.transform = projection_ * toView;
    call.testsDepth = camera_ != nullptr;
    items_.push_back({call, sortingOrder, depth, items_.size()});
}

void DrawList::Sort() {
    std::ranges::sort(items_, {}, RankOf);
    opaqueCount_ = std::ranges::count_if(items_, IsOpaque);
}

}  // namespace Orvane
