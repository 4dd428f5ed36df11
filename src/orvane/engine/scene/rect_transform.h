#pragma once

#include <array>

#include "orvane/base/math/rect.h"
#include "orvane/engine/scene/transform.h"

namespace Orvane {

/// A transform with a rectangle that is placed by anchors in its parent's. Anchors and the pivot
/// are fractions, from (0, 0) at the bottom left to (1, 1) at the top right. Always up to date.
class RectTransform final : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    /// The point of the rectangle that is the transform's origin.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

    /// From the anchors to the pivot.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    /// How much larger the rectangle is than the one between its anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta_, delta); }

    /// From the lower anchor to the bottom left corner. Setting it leaves the other corner.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    /// From the upper anchor to the top right corner.
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

    /// In local space.
    Rect rect() const { return rect_; }
    Vector2 size() const { return rect_.size(); }
    /// Whatever the anchors are.
    void SetSize(Vector2 size) {
        SetSizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_));
    }

    /// Makes the rectangle cover its parent's.
    void Stretch();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;

private:
    friend class SceneObject;
    friend class Transform;

    RectTransform() { isRect_ = true; }

    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    Rect parentRect() const;
    /// Where the pivot would be at an anchored position of zero.
    Vector2 anchorPoint() const;
    /// Derives the rectangle and the local position, here and below.
    void Place();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};

    ORVANE_DESCRIBE(RectTransform, (Transform), (),
                    (anchorMin, SetAnchorMin, anchorMax, SetAnchorMax, pivot, SetPivot,
                     anchoredPosition, SetAnchoredPosition, sizeDelta, SetSizeDelta, offsetMin,
                     SetOffsetMin, offsetMax, SetOffsetMax));
};

}  // namespace Orvane
