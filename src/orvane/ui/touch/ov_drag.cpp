/*
 * Registers callbacks for the start, course and end of a drag; each setter returns the object, so
 * calls can be chained.
 */
#include "orvane/ui/touch/ov_drag.h"

namespace Orvane::UIKit {

ORVANE_REGISTER(OvDrag);

OvDrag& OvDrag::SetOnBeginDragCallBack(const Action<Vector2>& callBack) {
    onBeginDrag_.Add(callBack);
    return *this;
}

OvDrag& OvDrag::SetOnDraggingCallBack(const Action<Vector2>& callBack) {
    onDrag_.Add(callBack);
    return *this;
}

OvDrag& OvDrag::SetOnEndDragCallBack(const Action<Vector2>& callBack) {
    onEndDrag_.Add(callBack);
    return *this;
}

}  // namespace Orvane::UIKit
