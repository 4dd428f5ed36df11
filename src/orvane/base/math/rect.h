#pragma once

#include "orvane/base/math/vectors.h"

namespace Orvane {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() / 2.0f; }

    /// The left and bottom edges count as inside, the other two do not.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }

    /// Of no size when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const auto from = glm::max(min(), other.min());
        return FromCorners(from, glm::max(from, glm::min(max(), other.max())));
    }

    bool operator==(const Rect&) const = default;
};

/// [x, y, width, height]
template <>
struct DataForm<Rect> {
    static Value Write(const Rect& rect) {
        return ToData(Vector4(rect.x, rect.y, rect.width, rect.height));
    }
    static Rect Read(const Value& data) {
        const auto parts = FromData<Vector4>(data);
        return {parts.x, parts.y, parts.z, parts.w};
    }
};

}  // namespace Orvane
