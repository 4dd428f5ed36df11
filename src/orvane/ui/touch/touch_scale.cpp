/*
 * Adds the change in distance between the first two touches to a picture's scale, frame by frame,
 * from the second touch's beginning to its end.
 */
#include "orvane/ui/touch/touch_scale.h"

#include "orvane/engine/input/input.h"

namespace Module {

ORVANE_REGISTER(TouchScale);

void TouchScale::OnFrame() {
    const auto touches = Orvane::Input::touches();
    if (touches.size() < 2 || !image) return;
    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (touches[1].phase == Orvane::TouchPhase::Began) {
        isTwoTouch_ = true;
        lastDistance_ = distance;
    }
    if (isTwoTouch_) {
        // The exchange stores the new distance, so each frame adds its own change alone: 200 to
        // 250 pixels at speed 0.1 adds 0.05.
        const float growth = (distance - std::exchange(lastDistance_, distance)) / 100 * speed;
        const auto scale = Orvane::Vector2(image->localScale()) + growth;
        image->SetLocalScale({glm::clamp(scale, minScale, maxScale), 1});
    }
    if (touches[1].phase == Orvane::TouchPhase::Ended) isTwoTouch_ = false;
}

}  // namespace Module
