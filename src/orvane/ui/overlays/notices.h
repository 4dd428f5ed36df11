#pragma once

#include <string>
#include <vector>

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/tween/tween_animation.h"
#include "orvane/ui/overlays/ui_component.h"

namespace Orvane::UIKit {

enum class NotifyType { Top, Bottom };
ORVANE_DESCRIBE_ENUM(NotifyType, Top, Bottom)

/// Blue shows the yellow bar.
enum class NotifySubType { Red, Blue };
ORVANE_DESCRIBE_ENUM(NotifySubType, Red, Blue)

/// For the game, to keep a notice for later.
struct Notification {
    std::string msg;
    float duration = 0;
    NotifySubType subType{};
};

/// A bar that shows one short message at a time, once no loading screen is open. A new message
/// takes the place of the one before.
class SystemNotify : public UIComponent {
public:
    Handle<Text> msgRedText;
    Handle<Text> msgYellowText2;
    Handle<SceneObject> redObj;
    Handle<SceneObject> yellowObj;
    /// Bring the bar in, and played backwards take it out.
    std::vector<Handle<TweenAnimation>> tweens;
    float fadeDuration = 0.2f;

    /// For `duration` unscaled seconds between its fades.
    void ShowMsg(std::string msg, float duration, NotifySubType subType);
    void ShowMsgById(const std::string& id, float duration, NotifySubType subType);
    /// Hides it now, and drops a message that still waits.
    void Dispose();

private:
    Routine Run(Notification notice);

    RoutineHandle routine_;

    ORVANE_DESCRIBE(SystemNotify, (Component),
                    (msgRedText, msgYellowText2, redObj, yellowObj, tweens, fadeDuration));
};

class UISystemNotify : public UIComponent {
public:
    Handle<SystemNotify> topNotify;
    Handle<SystemNotify> bottomNotify;

    void ShowMsg(std::string msg, float duration, NotifyType notifyType, NotifySubType subType) {
        Bar(notifyType).ShowMsg(std::move(msg), duration, subType);
    }
    void ShowMsgById(const std::string& id, float duration, NotifyType notifyType,
                     NotifySubType subType) {
        Bar(notifyType).ShowMsgById(id, duration, subType);
    }
    void HideAllMsg(NotifyType notifyType) { Bar(notifyType).Dispose(); }

private:
    SystemNotify& Bar(NotifyType type) const {
        return type == NotifyType::Bottom ? *bottomNotify : *topNotify;
    }

    ORVANE_DESCRIBE(UISystemNotify, (Component), (topNotify, bottomNotify));
};

}  // namespace Orvane::UIKit
