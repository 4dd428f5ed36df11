/*
 * Collects the tween animations once, at creation, and sets the time scale of those that still
 * exist whenever ToFast is called.
 */
#include "orvane/ui/effects/tweener_faster.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(TweenerFaster);

void TweenerFaster::ToFast(float timeScale) const {
    for (const auto& animation : animations_) {
        if (animation) animation->tween().SetTimeScale(timeScale);
    }
}

void TweenerFaster::OnCreated() {
    const auto found = GetComponentsInChildren<TweenAnimation>();
    animations_.assign(found.begin(), found.end());
}

}  // namespace Orvane::UIKit
