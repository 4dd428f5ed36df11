/*
 * Keeps one record for each followed pointer and turns its events into callbacks. The event
 * methods refresh the record's position through Follow, OnFrame reports the movement since the
 * last report, and OnLateFrame drops released records. Stop marks the records for clearing by the
 * next OnFrame, while a pause clears them at once.
 */
#include "orvane/ui/touch/ui_scroll.h"

#include <algorithm>

#include "orvane/core/logging/log_util.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(UIScroll);

void UIScroll::Stop() {
    if (pointInfo_.empty()) return;
    ReportRelease();
    disableClear_ = true;
}

void UIScroll::OnPointerDown(const PointerEventData& pointer) {
    if (!pointInfo_.empty() && !isMutiTouch) {
        Core::LogUtil::LogErrorFormat("UIScroll", "UIScrollBase:disableClear={0},isDrag={1}",
                                      disableClear_, isDrag_);
    } else if (!Follow(pointer)) {
        // Reached for a pointer without a record. Both positions start at the press, so the first
        // movement is counted from there.
        pointInfo_.push_back({pointer.pointerId, pointer.position, pointer.position});
    }
    onDragPrepare_(pointer.position);
}

void UIScroll::OnPointerUp(const PointerEventData& pointer) {
    auto* point = Follow(pointer);
    if (!point) return;
    // The end of its drag is still to come in this frame.
    point->isReleased = true;
    onPointUp_(pointer.position);
}

void UIScroll::OnBeginDrag(const PointerEventData& pointer) {
    if (const auto* point = Follow(pointer)) onDragDown_(pointer.position, point->direction());
}

void UIScroll::OnDrag(const PointerEventData& pointer) {
    if (Follow(pointer)) isDrag_ = true;
}

void UIScroll::OnEndDrag(const PointerEventData& pointer) {
    auto* point = Follow(pointer);
    if (!point) return;
    isDrag_ = false;
    point->isPointing = false;
    // The direction covers the stretch since the last onDrag_ report: from (100, 50) to (103, 54)
    // it is (0.6, 0.8).
    onDragUp_(pointer.position, point->direction());
}

void UIScroll::OnFrame() {
    if (disableClear_) Forget();
    // By index and from copies, since a listener may end the tracking.
    for (std::size_t i = 0; isDrag_ && i < pointInfo_.size(); ++i) {
        auto& point = pointInfo_[i];
        if (!point.isPointing) continue;
        const auto position = point.position;
        const float time = point.time += Clock::unscaledDeltaTime();
        // The exchange moves lastPos on before the listeners run, so no movement is reported
        // twice: (10, 10) to (13, 14) gives (3, 4), and a frame at rest then gives (0, 0).
        onDrag_(position, position - std::exchange(point.lastPos, position), time);
    }
}

void UIScroll::OnLateFrame() {
    std::erase_if(pointInfo_, std::mem_fn(&PointInfo::isReleased));
    // Also takes back a pending Stop, which would otherwise wipe a press made before the next
    // OnFrame.
    if (pointInfo_.empty()) Forget();
}

void UIScroll::OnPauseChanged(bool isPaused) {
    if (!isPaused) return;
    // Unlike Stop, this reports a release even when no pointer is followed.
    ReportRelease();
    Forget();
}

UIScroll::PointInfo* UIScroll::Follow(const PointerEventData& pointer) {
    const auto point = std::ranges::find(pointInfo_, pointer.pointerId, &PointInfo::pointerId);
    if (point == pointInfo_.end()) return nullptr;
    point->position = pointer.position;
    return &*point;
}

void UIScroll::ReportRelease() const {
    onDragUp_({}, {});
    onPointUp_({});
}

void UIScroll::Forget() {
    pointInfo_.clear();
    disableClear_ = isDrag_ = false;
}

}  // namespace Orvane::UIKit
