#pragma once

#include "orvane/engine/canvas/raycast.h"

namespace Orvane::UIKit {

/// Gives its object a canvas of its own, which is off while the object is off an overlay's screen.
class DisableOutScreenUI : public Component {
public:
    /// Also drops the canvas's own sorting. On the screen, it is back in the next frame.
    void Hide() const;

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

    void OnCreated() override;
    void OnFrame() override;

private:
    void Switch(bool isOn) const;

    Handle<Canvas> canvas_;
    Handle<CanvasRaycaster> raycaster_;
};

}  // namespace Orvane::UIKit
