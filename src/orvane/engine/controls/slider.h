#pragma once

#include "orvane/engine/controls/control.h"

namespace Orvane {

/// A value grows to the right, or upwards.
enum class TrackAxis { Horizontal, Vertical };
ORVANE_DESCRIBE_ENUM(TrackAxis, Horizontal, Vertical)

/// A value that the player sets by pressing or dragging along a track. Its parts are placed by
/// their anchors, so each runs the length of its own parent.
class TrackControl : public Control, public IDragTarget {
public:
    /// For changes by the player and by code alike.
    Event<float> onValueChanged;
    Handle<RectTransform> handle;
    TrackAxis axis = TrackAxis::Horizontal;

    float value() const { return value_; }
    /// Limited to the range; one that is not a number raises an ArgumentError.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnFieldsWritten() override;

protected:
    virtual float Limited(float value) const = 0;
    virtual void PlaceParts() = 0;
    /// `share` is where the pointer is on the track, from 0 to 1 within it.
    virtual void OnPointAt(float share, bool isPress) = 0;

    void Span(RectTransform& part, float from, float to) const;
    void OnEnabled() override { OnFieldsWritten(); }

private:
    void Point(const PointerEventData& pointer, bool isPress);

    float value_ = 0;

    ORVANE_DESCRIBE(TrackControl, (Control), (value_, handle, axis));
};

class Slider : public TrackControl {
public:
    /// Reaches from the start to the value.
    Handle<RectTransform> fill;
    float minValue = 0;
    float maxValue = 1;

protected:
    float Limited(float value) const override;
    void PlaceParts() override;
    void OnPointAt(float share, bool) override { SetValue(glm::mix(minValue, maxValue, share)); }

    ORVANE_DESCRIBE(Slider, (TrackControl), (fill, minValue, maxValue));
};

/// Its value runs from 0 to 1.
class Scrollbar : public TrackControl {
public:
    /// The share of the track that the handle covers; NaN raises an ArgumentError.
    float size() const { return size_; }
    void SetSize(float size);

protected:
    float Limited(float value) const override { return glm::clamp(value, 0.0f, 1.0f); }
    void PlaceParts() override;
    void OnPointAt(float share, bool isPress) override;

private:
    float size_ = 0.2f;
    /// From the handle's start to where it is held.
    float grip_ = 0;

    ORVANE_DESCRIBE(Scrollbar, (TrackControl), (size_));
};

}  // namespace Orvane
