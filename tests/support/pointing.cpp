/*
 * Finds the screen point of an object and plays touches there. Each touch event is followed by a
 * frame, so the engine meets them one at a time.
 */
#include "support/pointing.h"

#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/input/input.h"
#include "orvane/engine/render/camera.h"

#include "support/frames.h"

namespace Orvane::Testing {

Vector2 MiddleOf(const SceneObject& object) {
    const auto& rect = object.rectTransform();
    const auto middle = rect.LocalToWorld({rect.rect().center(), 0});
    const auto* camera = object.GetComponentInParents<Canvas>()->camera();
    // A canvas without a camera has its world points in screen units already.
    return camera ? camera->WorldToScreen(middle) : middle;
}

Vector2 MiddleOf(std::string_view path) {
    if (const auto* object = SceneObject::Find(path)) return MiddleOf(*object);
    throw MissingKeyError(Format("Nothing is shown at {0}", path));
}

void Tap(Vector2 point) {
    Drag(point, point, 0);
}

void Drag(Vector2 from, Vector2 to, int steps) {
    Input::Inject::TouchDown(0, from);
    StepFrames();
    // Five steps from 0 to 100 move to 20, 40, 60, 80 and 100. Zero steps, as Tap asks, skip the
    // loop and with it the division by `steps`.
    for (int step = 1; step <= steps; ++step) {
        Input::Inject::TouchMove(
            0, glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        StepFrames();
    }
    Input::Inject::TouchUp(0, to);
    StepFrames();
}

}  // namespace Orvane::Testing
