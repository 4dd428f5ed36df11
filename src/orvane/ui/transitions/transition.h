#pragma once

#include "orvane/engine/tween/tween.h"

namespace Orvane::UIKit {

enum class ShowOrHide { Show, Hide };
ORVANE_DESCRIBE_ENUM(ShowOrHide, Show, Hide)

/// How a panel or a pop-up comes and goes.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// Of a running code transition.
    Tween Tweener;
    /// Runs in place of the completion when the transition is killed before its end.
    Action<> onInterrupted;

    /// Of the last play, in seconds.
    virtual float duration() const = 0;
    virtual Tween DoTransition() = 0;
    /// The view stays as the transition left it.
    virtual void Kill() = 0;
};

}  // namespace Orvane::UIKit
