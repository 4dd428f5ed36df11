#pragma once

#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/text.h"
#include "orvane/ui/overlays/ui_component.h"

namespace Orvane::UIKit {

/// A number that rolls to a new value, while its icon swells and an effect shows.
class ScrollText : public UIComponent {
public:
    Handle<Text> text;
    /// Both optional.
    Handle<Image> icon;
    Handle<SceneObject> effect;
    float duration = 0;
    float scale = 1.5f;
    float scaleDuration = 0.3f;
    /// Where every roll starts. Only the game changes it.
    int nowNumber = 0;

    void DoChange(int endNumber);

private:
    Tween numberTween_;
    Tween scaleTween_;

    ORVANE_DESCRIBE(ScrollText, (Component),
                    (text, icon, effect, duration, scale, scaleDuration, nowNumber));
};

}  // namespace Orvane::UIKit
