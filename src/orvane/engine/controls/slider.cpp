#include "orvane/engine/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "orvane/engine/canvas/raycast.h"

namespace Orvane {

void TrackControl::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged(value_);
}

void TrackControl::SetValueSilently(float value) {
    if (std::isnan(value)) throw ArgumentError(Format("{0}'s value cannot be NaN", name()));
    value_ = Limited(value);
    PlaceParts();
}

void TrackControl::OnPointerDown(const PointerEventData& pointer) {
    Control::OnPointerDown(pointer);
    Point(pointer, true);
}

void TrackControl::OnDrag(const PointerEventData& pointer) {
    Point(pointer, false);
}

void TrackControl::OnFieldsWritten() {
    Control::OnFieldsWritten();
    SetValueSilently(value_);
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    auto min = part.anchorMin();
    auto max = part.anchorMax();
    min[static_cast<int>(axis)] = from;
    max[static_cast<int>(axis)] = to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

void TrackControl::Point(const PointerEventData& pointer, bool isPress) {
    const auto& track = (handle ? handle->parent()->sceneObject() : sceneObject()).rectTransform();
    const auto local = ScreenToLocal(track, pointer.position);
    const int along = static_cast<int>(axis);
    if (!AcceptsInput() || !local || track.size()[along] <= 0) return;
    OnPointAt((*local - track.rect().min())[along] / track.size()[along], isPress);
}

ORVANE_REGISTER(Slider);

float Slider::Limited(float value) const {
    return std::clamp(value, minValue, std::max(minValue, maxValue));
}

void Slider::PlaceParts() {
    const float share = maxValue > minValue ? (value() - minValue) / (maxValue - minValue) : 0;
    if (fill) Span(*fill, 0, share);
    if (handle) Span(*handle, share, share);
}

ORVANE_REGISTER(Scrollbar);

void Scrollbar::SetSize(float size) {
    if (std::isnan(size)) throw ArgumentError(Format("{0}'s size cannot be NaN", name()));
    size_ = std::clamp(size, 0.0f, 1.0f);
    PlaceParts();
}

void Scrollbar::PlaceParts() {
    const float start = value() * (1 - size_);
    if (handle) Span(*handle, start, start + size_);
}

void Scrollbar::OnPointAt(float share, bool isPress) {
    if (isPress) {
        // A press beside the handle takes it by its middle.
        grip_ = share - value() * (1 - size_);
        if (grip_ < 0 || grip_ > size_) grip_ = size_ / 2;
    }
    if (size_ < 1) SetValue((share - grip_) / (1 - size_));
}

}  // namespace Orvane
