#pragma once

#include "orvane/engine/pointer/pointer_targets.h"

namespace Orvane::UIKit {

/// Hands the drags on its area to callbacks, with the pointer's screen position.
class OvDrag : public Component, public IDragTarget {
public:
    OvDrag& SetOnBeginDragCallBack(const Action<Vector2>& callBack);
    OvDrag& SetOnDraggingCallBack(const Action<Vector2>& callBack);
    OvDrag& SetOnEndDragCallBack(const Action<Vector2>& callBack);

    void OnBeginDrag(const PointerEventData& pointer) override { onBeginDrag_(pointer.position); }
    void OnDrag(const PointerEventData& pointer) override { onDrag_(pointer.position); }
    void OnEndDrag(const PointerEventData& pointer) override { onEndDrag_(pointer.position); }

private:
    Event<Vector2> onBeginDrag_, onDrag_, onEndDrag_;
};

}  // namespace Orvane::UIKit
