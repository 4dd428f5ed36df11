/*
 * Derives a rectangle and a local position from anchors, pivot, anchored position and size delta.
 * Setters store their input and end in Place. Place goes on into rectangle children only when the
 * rectangle itself changed, since that is all they derive from.
 */
#include "orvane/engine/scene/rect_transform.h"

#include "orvane/engine/scene/scene_object.h"

namespace Orvane {

void RectTransform::Stretch() {
    anchorMin_ = Vector2(0);
    anchorMax_ = Vector2(1);
    SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const auto min = rect_.min();
    const auto max = rect_.max();
    return {LocalToWorld({min.x, min.y, 0}), LocalToWorld({min.x, max.y, 0}),
            LocalToWorld({max.x, max.y, 0}), LocalToWorld({max.x, min.y, 0})};
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Place();
}

// With a pivot of 0.5, offsets (10, 20) and (-10, -20) give a size delta of (-20, -40) and an
// anchored position of (0, 0).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Place();
}

Rect RectTransform::parentRect() const {
    const auto* rectParent = parent_ ? parent_->asRect() : nullptr;
    return rectParent ? rectParent->rect_ : Rect();
}

Vector2 RectTransform::anchorPoint() const {
    const auto outer = parentRect();
    return outer.min() + outer.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Place() {
    const Vector3 position(anchorPoint() + anchoredPosition_, localPosition_.z);
    if (position != localPosition_) {
        localPosition_ = position;
        InvalidatePose();
    }

    // In a 200 by 100 parent with anchors 0 and 1, a size delta of (-20, -40) gives 180 by 60.
    const auto size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    if (rect == rect_) return;
    rect_ = rect;
    VisitChildren([](Transform& child) {
        if (child.isRect_) child.asRect()->Place();
    });
    sceneObject().Notify(TransformChange::Rect);
    if (parent_) parent_->sceneObject().Notify(TransformChange::ChildRect);
}

}  // namespace Orvane
