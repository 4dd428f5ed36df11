/*
 * Notes the finger distance and the target's scale when the second touch begins, then eases the
 * target toward the scale that the spread gives.
 */
#include "orvane/ui/touch/pinch_zoom.h"

#include "orvane/engine/input/input.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIWidget_PinchZoom);

void UIWidget_PinchZoom::OnFrame() {
    const auto touches = Input::touches();
    if (touches.size() != 2 || !target) return;
    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (touches[1].phase == TouchPhase::Began) {
        initialPinchDistance_ = distance;
        // Lets a new pinch continue from the present scale. The x axis stands for all, and a zero
        // there would divide by zero.
        lastScaleFactor_ = initialScale_.x != 0 ? target->localScale().x / initialScale_.x : 1;
    } else if (touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved &&
               initialPinchDistance_ > 0) {
        // From 100 to 150 pixels with an earlier factor of 1.2 gives 1.8, limited to 1.5 by
        // default.
        const float factor =
            glm::clamp(distance / initialPinchDistance_ * lastScaleFactor_, minScale, maxScale);
        target->SetLocalScale(glm::mix(target->localScale(), initialScale_ * factor,
                                       glm::clamp(smoothTime, 0.0f, 1.0f)));
    }
}

}  // namespace Orvane::UIKit
