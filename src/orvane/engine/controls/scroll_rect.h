#pragma once

#include <optional>

#include "orvane/engine/controls/slider.h"

namespace Orvane {

/// Lets the player move a content that is larger than its viewport, by dragging, by the wheel and
/// by scroll bars. It does not clip: give the viewport a clipping component.
class ScrollRect : public Component, public IDragTarget, public IWheelTarget {
public:
    /// In the late phase of each frame in which the content moved or changed its size, whoever did
    /// that; with the normalised position.
    Event<Vector2> onValueChanged;

    /// A child of the viewport, at any depth, and neither scaled nor turned against it.
    Handle<RectTransform> content;
    /// Left unset, this object's rectangle.
    Handle<RectTransform> viewport;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, and springs back.
    bool isElastic = true;
    /// The share of its speed that a flung content keeps after a second, from 0 for no inertia to
    /// 1; more would speed it up for ever.
    float speedKept = 0.135f;
    /// In the content's units.
    float wheelStep = 40;

    /// From (0, 0), when the content's bottom left shows, to (1, 1).
    Vector2 normalizedPosition() const;
    /// One that is no finite number raises an ArgumentError.
    void SetNormalizedPosition(Vector2 position);

    /// In the content's units per second.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnWheel(const PointerEventData& pointer) override;

    void CheckFields() const override;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
    };

    const RectTransform& view() const {
        return viewport ? *viewport : sceneObject().rectTransform();
    }
    Vector2 freeAxes() const { return {horizontal, vertical}; }
    /// The content's anchored positions at which it covers the viewport.
    Rect Range() const;
    Vector2 Limited(Vector2 position) const;
    void Glide(float seconds);
    void ScrollAxisTo(int axis, float value);
    void UpdateScrollbars() const;

    std::optional<Drag> drag_;
    Vector2 velocity_;
    Vector2 lastPosition_;
    std::optional<Rect> lastRange_;

    ORVANE_DESCRIBE(ScrollRect, (Component),
                    (content, viewport, horizontalScrollbar, verticalScrollbar, horizontal,
                     vertical, isElastic, speedKept, wheelStep));
};

}  // namespace Orvane
