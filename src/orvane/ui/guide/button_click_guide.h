#pragma once

#include "orvane/core/routines/coroutine_mgr.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/canvas/raycast.h"
#include "orvane/engine/controls/control.h"
#include "orvane/ui/effects/ui_effect.h"
#include "orvane/ui/guide/guide_step.h"

namespace Orvane::UIKit {

/// Waits for a button to appear, lifts it above the masks and points at it. Ends at its click; for
/// an OvButton, at its press.
class ButtonClickGuide : public GuideStep<ButtonClickGuideConfig> {
public:
    using GuideStep::GuideStep;

    /// Looked for at each call until it is found. One that is missing for long is logged once.
    Handle<Button> HighLightBtn();

    void Start() override;
    /// Also sets the time scale to 1.
    void Stop() override;

private:
    struct Sorting {
        bool isOwn;
        int order;
    };

    Routine Run();
    void Lift();
    void PointOut();
    void Lower();
    /// Of another guide, that lifts the same button.
    ButtonClickGuide* OtherLifter() const;

    void OnClickHighLightBtn() { Stop(); }
    void OnPressHighLightBtn(const PointerEventData&) { Stop(); }

    Core::CoroutineModel run_;
    Handle<Button> button_;
    Handle<Canvas> canvas_;
    /// Only of a canvas that the button had before.
    std::optional<Sorting> ownSorting_;
    Handle<CanvasRaycaster> raycaster_;
    /// Lifted the button before any other step that still lifts it.
    bool isFirstLifter_ = false;
    Handle<UIEffect> effect_;
    bool isMissingLogged_ = false;
};

}  // namespace Orvane::UIKit
