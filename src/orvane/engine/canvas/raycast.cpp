/*
 * Finds the graphic under a screen point by following the line of sight to the plane of a canvas
 * and testing its graphics there. TopGraphicAt first brings the canvases up to date, then keeps
 * the hit from the one that ranks highest. ScreenToLocal and ContainsScreenPoint build on
 * ScreenToWorld, so a plane that it cannot meet counts as a miss for them too.
 */
#include "orvane/engine/canvas/raycast.h"

#include "orvane/engine/canvas/canvas_updater.h"

namespace Orvane {
namespace {

/// Rises in the order in which canvases are drawn.
auto RankOf(Canvas& canvas) {
    const auto* camera = canvas.camera();
    const float depth =
        camera ? camera->WorldToViewport(canvas.root().transform().position()).z : 0;
    // Compared from left to right, with false below true: a canvas without a camera beats one with
    // a camera, and an overlay camera beats the others. The depth is negated so that the nearer
    // canvas wins: depths 5 and 10 give -5 and -10.
    return std::tuple(!camera, camera && camera->renderType == CameraRenderType::Overlay,
                      camera ? camera->order : 0, canvas.sortingOrder(), -depth);
}

bool TakesPointers(const Canvas& canvas) {
    // A canvas may carry several, since a tutorial step adds one for its own time.
    return std::ranges::any_of(canvas.sceneObject().components(), [](const auto& component) {
        return component->isLive() && dynamic_cast<CanvasRaycaster*>(component.get());
    });
}

Graphic* TopGraphicOf(Canvas& canvas, Vector2 screenPoint) {
    const auto* camera = canvas.camera();
    if (camera && !(camera->isLive() && camera->Sees(canvas.sceneObject().layer()))) return nullptr;
    // Nor does one that stands nearer or further than its camera draws, where a screen point may
    // be lost to rounding and land on it wherever it is.
    const auto& root = canvas.root();
    // Written as a negated range so that a distance of NaN is turned away too.
    if (camera && root.mode == CanvasMode::Camera &&
        !(root.distance >= camera->nearPlane && root.distance <= camera->farPlane)) {
        return nullptr;
    }
    const auto inRoot = ScreenToLocal(canvas.root().rectTransform(), screenPoint);
    if (!inRoot) return nullptr;
    const auto& graphics = canvas.graphics();
    // Searched from the back, as later graphics lie over earlier ones. The raycaster is looked for
    // on the graphic's own nearest canvas; where that has none, the search goes on to what lies
    // beneath.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const auto& graphic) {
        return graphic && graphic->IsHit(screenPoint, *inRoot) && TakesPointers(*graphic->canvas());
    });
    return hit == graphics.rend() ? nullptr : hit->get();
}

}  // namespace

ORVANE_REGISTER(CanvasRaycaster);

Graphic* TopGraphicAt(Vector2 screenPoint) {
    auto& updater = CanvasUpdater::Get();
    updater.Update();
    Graphic* top = nullptr;
    Canvas* topCanvas = nullptr;
    for (const auto& canvas : updater.sortingCanvases()) {
        // A canvas below the present winner need not be searched. One of equal rank still is, so
        // of two equals the later in the list wins.
        if (!canvas || (topCanvas && RankOf(*canvas) < RankOf(*topCanvas))) continue;
        if (auto* hit = TopGraphicOf(*canvas, screenPoint)) {
            top = hit;
            topCanvas = canvas.get();
        }
    }
    return top;
}

std::optional<Vector3> ScreenToWorld(const RectTransform& rect, Vector2 screenPoint) {
    auto* canvas = rect.GetComponentInParents<Canvas>();
    const auto* camera = canvas ? canvas->camera() : nullptr;
    // Without a camera, screen points serve as world points, and the line of sight runs straight
    // forward.
    const auto origin = camera ? camera->ScreenToWorld({screenPoint, 0}) : Vector3(screenPoint, 0);
    const auto direction =
        camera ? glm::normalize(camera->ScreenToWorld({screenPoint, camera->farPlane}) - origin)
               : Math::forward;
    const auto normal = rect.forward();
    const float approach = glm::dot(direction, normal);
    // Near 0 the line runs along the plane, and the division below would give a huge or infinite
    // distance. The negated test catches NaN as well.
    if (!(std::abs(approach) > 1e-5f)) return std::nullopt;
    // A plane 10 away along its normal, met with an approach of 0.5, lies 20 along the line.
    const float distance = glm::dot(rect.position() - origin, normal) / approach;
    // Without a camera the line has no true start, so a plane on either side of it counts.
    if (camera && distance < 0) return std::nullopt;
    return origin + direction * distance;
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) {
    const auto point = ScreenToWorld(rect, screenPoint);
    return point ? std::optional<Vector2>(rect.WorldToLocal(*point)) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const auto point = ScreenToLocal(rect, screenPoint);
    if (!point || !rect.rect().Contains(*point)) return false;
    const auto scale = rect.worldScale();
    return scale.x != 0 && scale.y != 0;
}

}  // namespace Orvane
