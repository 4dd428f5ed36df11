/*
 * Combines the settings of nested groups in two ways. AllowsInteraction climbs the transforms at
 * the time of the call, while the totals follow outer_, which the updater links when it reorders.
 */
#include "orvane/engine/canvas/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/canvas/canvas_updater.h"

namespace Orvane {

ORVANE_REGISTER(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    const auto* group = transform.GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
    return !transform.parent() || AllowsInteraction(*transform.parent());
}

void CanvasGroup::CheckFields() const {
    CheckNumber("alpha", alpha_, 0, 1);
}

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would let NaN through, since every comparison with it is false.
    if (std::isnan(alpha)) throw ArgumentError(Format("{0}'s alpha cannot be NaN", name()));
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (std::exchange(alpha_, alpha) != alpha) OnFieldsWritten();
}

void CanvasGroup::OnFieldsWritten() {
    CanvasUpdater::Get().InvalidateInherited();
}

float CanvasGroup::TotalAlpha() const {
    // NaN fails the comparison and counts as 0. A group at 0.5 within another at 0.5 gives 0.25.
    return (alpha_ > 0 ? std::min(alpha_, 1.0f) : 0) * (outer_ ? outer_->TotalAlpha() : 1);
}

bool CanvasGroup::TotalBlocksPointers() const {
    return blocksPointers && (!outer_ || outer_->TotalBlocksPointers());
}

}  // namespace Orvane
