#include "orvane/engine/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "orvane/base/math/number_bounds.h"
#include "orvane/engine/canvas/raycast.h"

namespace Orvane {
namespace {

/// The share of an overshoot that is left after a second.
constexpr float overshootKept = 1e-5f;
constexpr float restingSpeed = 1;
constexpr float smallestHandle = 0.05f;

/// A pull past the end shows less and less of itself, and never a whole view.
float Resisted(float pull, float viewSize) {
    return viewSize > 0
               ? std::copysign(viewSize - viewSize / (std::abs(pull) * 0.55f / viewSize + 1), pull)
               : 0;
}

}  // namespace

ORVANE_REGISTER(ScrollRect);

Vector2 ScrollRect::normalizedPosition() const {
    const auto range = Range();
    const auto travelled = range.max() - content->anchoredPosition();
    return {range.width > 0 ? travelled.x / range.width : 0,
            range.height > 0 ? travelled.y / range.height : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // The content's place is worked out from where it is, so one lost to NaN is lost for good.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        throw ArgumentError(
            Format("{0}'s position cannot be ({1}, {2})", name(), position.x, position.y));
    }
    ScrollAxisTo(0, position.x);
    ScrollAxisTo(1, position.y);
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    const auto start = ScreenToLocal(view(), pointer.position);
    if (drag_ || !content || !start) return;
    drag_ = {pointer.pointerId, *start, content->anchoredPosition()};
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    const auto now = ScreenToLocal(view(), pointer.position);
    if (!drag_ || drag_->pointerId != pointer.pointerId || !content || !now) return;
    const auto wanted = drag_->contentStart + (*now - drag_->pointerStart) * freeAxes();
    auto position = Limited(wanted);
    for (int axis = 0; axis < 2 && isElastic; ++axis) {
        position[axis] += Resisted(wanted[axis] - position[axis], view().size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& pointer) {
    if (drag_ && drag_->pointerId == pointer.pointerId) drag_.reset();
}

void ScrollRect::OnWheel(const PointerEventData& pointer) {
    if (!content) return;
    // A plain wheel also serves a row.
    const auto turn = vertical ? pointer.wheel : Vector2(pointer.wheel.x - pointer.wheel.y, 0);
    StopMovement();
    content->SetAnchoredPosition(
        Limited(content->anchoredPosition() - turn * wheelStep * freeAxes()));
}

void ScrollRect::CheckFields() const {
    CheckNumber("speedKept", speedKept, 0, 1);
}

void ScrollRect::OnCreated() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Add(this,
                                                [this](float value) { ScrollAxisTo(0, value); });
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Add(this,
                                              [this](float value) { ScrollAxisTo(1, value); });
    }
}

void ScrollRect::OnDisabled() {
    drag_.reset();
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    const float seconds = Clock::unscaledDeltaTime();
    if (!drag_) {
        Glide(seconds);
    } else if (seconds > 0 && speedKept > 0) {
        const auto speed = (content->anchoredPosition() - lastPosition_) / seconds;
        velocity_ = glm::mix(velocity_, speed, std::min(1.0f, seconds * 10));
    }

    const auto range = Range();
    if (content->anchoredPosition() == lastPosition_ && range == lastRange_) return;
    lastPosition_ = content->anchoredPosition();
    lastRange_ = range;
    UpdateScrollbars();
    onValueChanged(normalizedPosition());
}

Rect ScrollRect::Range() const {
    // From local positions, which stay exact however far a long content is scrolled.
    Vector2 anchor = Vector2(content->localPosition()) - content->anchoredPosition();
    for (const auto* at = content->parent(); at && at != &view(); at = at->parent()) {
        anchor += Vector2(at->localPosition());
    }
    // A content smaller than the view rests where its pivot says.
    const auto spare = glm::max(view().size() - content->size(), Vector2(0));
    const auto min = anchor + content->rect().min() - spare * content->pivot();
    const auto max = min + content->size() + spare;
    const auto lowest = view().rect().max() - max;
    return Rect::FromCorners(lowest, glm::max(lowest, view().rect().min() - min));
}

Vector2 ScrollRect::Limited(Vector2 position) const {
    const auto range = Range();
    return glm::mix(position, glm::clamp(position, range.min(), range.max()),
                    glm::bvec2(horizontal, vertical));
}

void ScrollRect::Glide(float seconds) {
    velocity_ *= std::pow(speedKept, seconds);
    auto position = content->anchoredPosition() + velocity_ * seconds;
    const auto inside = Limited(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(velocity_[axis]) < restingSpeed) velocity_[axis] = 0;
        if (position[axis] == inside[axis]) continue;
        const float kept = isElastic ? std::pow(overshootKept, seconds) : 0;
        const float overshoot = (position[axis] - inside[axis]) * kept;
        position[axis] = inside[axis] + (std::abs(overshoot) < 0.1f ? 0 : overshoot);
        velocity_[axis] *= kept * kept;
    }
    content->SetAnchoredPosition(position);
}

void ScrollRect::ScrollAxisTo(int axis, float value) {
    if (!content) return;
    const auto range = Range();
    auto position = content->anchoredPosition();
    position[axis] = range.max()[axis] - value * range.size()[axis];
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0;
}

void ScrollRect::UpdateScrollbars() const {
    const auto position = normalizedPosition();
    for (int axis = 0; auto* bar : {horizontalScrollbar.get(), verticalScrollbar.get()}) {
        if (bar) {
            bar->SetSize(std::max(smallestHandle,
                                  view().size()[axis] / std::max(1.0f, content->size()[axis])));
            bar->SetValueSilently(position[axis]);
        }
        ++axis;
    }
}

}  // namespace Orvane
