#pragma once

#include <memory>

#include "orvane/ui/panels/panel_view.h"

namespace Orvane::UIKit {

/// Moves, fades or scales a view with one tween, on scaled time. Only one runs at a time, of all
/// panels together.
class UITransition : public ITransition, public Tracked {
public:
    /// Kills the current one, and sets the view to the start of the new one. Null for None.
    static std::shared_ptr<UITransition> Create(TransitionType transitionType,
                                                IPanelView& panelView);

    float duration() const override { return duration_; }
    void Kill() override;

protected:
    explicit UITransition(IPanelView& view) : owner_(view) {}

    IPanelView& Owner() const { return *owner_; }
    /// Fixes the duration, at the panel's.
    float StartTiming();
    /// Keeps the tween and lets the view hear of it.
    virtual Tween OnDoTransition(Tween tween, ShowOrHide flag);

private:
    Handle<IPanelView> owner_;
    float duration_ = 0;
};

template <ShowOrHide flag>
class FadeTransition : public UITransition {
public:
    explicit FadeTransition(IPanelView& view);
    Tween DoTransition() override;
};

/// To or from the side that `x` and `y` point to.
template <ShowOrHide flag, int x, int y>
class SlideTransition : public UITransition {
public:
    explicit SlideTransition(IPanelView& view);
    Tween DoTransition() override;
};

template <ShowOrHide flag>
class ZoomTransition : public UITransition {
public:
    explicit ZoomTransition(IPanelView& view);
    Tween DoTransition() override;
};

using FadeInTransition = FadeTransition<ShowOrHide::Show>;
/// Ends at an alpha of 0.3.
using FadeOutTransition = FadeTransition<ShowOrHide::Hide>;
using LeftInTransition = SlideTransition<ShowOrHide::Show, -1, 0>;
using LeftOutTransition = SlideTransition<ShowOrHide::Hide, -1, 0>;
using RightInTransition = SlideTransition<ShowOrHide::Show, 1, 0>;
using RightOutTransition = SlideTransition<ShowOrHide::Hide, 1, 0>;
using TopInTransition = SlideTransition<ShowOrHide::Show, 0, 1>;
using TopOutTransition = SlideTransition<ShowOrHide::Hide, 0, 1>;
using BottomInTransition = SlideTransition<ShowOrHide::Show, 0, -1>;
using BottomOutTransition = SlideTransition<ShowOrHide::Hide, 0, -1>;
using ZoomInTransition = ZoomTransition<ShowOrHide::Show>;
using ZoomOutTransition = ZoomTransition<ShowOrHide::Hide>;

}  // namespace Orvane::UIKit
