#pragma once

#include <vector>

#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane::UIKit {

/// Turns the pointers on one area into callbacks for press, drag and release. It follows one
/// pointer at a time unless `isMutiTouch` is set. Positions are screen pixels.
///
/// Values given after a callback are handed to it after the event's own. Such a callback leaves
/// only with its whole list, or with its object.
class UIScroll : public Component, public IPressTarget, public IDragTarget {
public:
    bool isMutiTouch = false;

    /// On every press, also one that is refused; with the position.
    void AddDragPrepare(auto callBack, auto... extras) { Add(onDragPrepare_, callBack, extras...); }
    void RemoveDragPrepare(const Action<Vector2>& callBack) { onDragPrepare_.Remove(callBack); }
    void AddPointUp(auto callBack, auto... extras) { Add(onPointUp_, callBack, extras...); }

    /// When a drag begins and when it ends; with the position and the unit direction.
    void AddDragDown(auto callBack, auto... extras) { Add(onDragDown_, callBack, extras...); }
    void AddDragUp(auto callBack, auto... extras) { Add(onDragUp_, callBack, extras...); }

    /// In each frame of a drag; with the position, the movement and the unscaled seconds so far.
    void AddDrag(auto callBack, auto... extras) { Add(onDrag_, callBack, extras...); }
    void RemoveDrag(const Action<Vector2, Vector2, float>& callBack) { onDrag_.Remove(callBack); }

    /// These empty the whole list, whatever they are given.
    void ClearDragDown() { onDragDown_.Clear(); }
    void ClearDragUp(const Action<Vector2, Vector2>& = {}) { onDragUp_.Clear(); }
    void ClearDrag(const Action<Vector2, Vector2, float>& = {}) { onDrag_.Clear(); }

    /// Reports a release at (0, 0), and forgets the pointers at the next frame.
    void Stop();

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }
    void OnPauseChanged(bool isPaused) override;

private:
    struct PointInfo {
        int pointerId;
        Vector2 position;
        /// As last reported.
        Vector2 lastPos;
        float time = 0;
        bool isPointing = true;
        bool isReleased = false;

        Vector2 direction() const { return Math::Normalized(position - lastPos); }
    };

    template <class... Args, class... Extras>
    static void Add(Event<Args...>& event, const auto& callBack, const Extras&... extras) {
        const Action<Args..., Extras...> whole = callBack;
        if constexpr (sizeof...(Extras) == 0) {
            event.Add(whole);
        } else {
            event.Add({whole.tether(), [=](const Args&... args) { whole(args..., extras...); }});
        }
    }

    /// Its record, brought up to date; null for a pointer that is not followed.
    PointInfo* Follow(const PointerEventData& pointer);
    void ReportRelease() const;
    void Forget();

    Event<Vector2> onDragPrepare_, onPointUp_;
    Event<Vector2, Vector2> onDragDown_, onDragUp_;
    Event<Vector2, Vector2, float> onDrag_;
    std::vector<PointInfo> pointInfo_;
    bool disableClear_ = false;
    bool isDrag_ = false;

    ORVANE_DESCRIBE(UIScroll, (Component), (isMutiTouch));
};

}  // namespace Orvane::UIKit
