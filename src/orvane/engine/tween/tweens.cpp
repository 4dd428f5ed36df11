/*
 * Builds the usual transform tweens. Three of them give a getter and a setter to Property, which
 * reads the start value at the first step. MoveAlong reads the position when it is called, and its
 * Polyline turns each eased share into a point at that share of the path's length.
 */
#include "orvane/engine/tween/tweens.h"

#include <algorithm>

namespace Orvane::Tweens {
namespace {

class Polyline {
public:
    explicit Polyline(std::vector<Vector3> points) : points_(std::move(points)), distances_{0} {
        for (std::size_t i = 1; i < points_.size(); ++i) {
            distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
        }
    }

    Vector3 At(float share) const {
        const float distance = std::max(0.0f, share) * distances_.back();
        // The first point strictly beyond the distance, so the stretch before it has a length
        // above 0 even where points repeat. With distances 0, 3 and 7, a share of 0.5 is 3.5, an
        // eighth into the second stretch.
        const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
        if (next == std::ssize(points_)) return points_.back();
        const float length = distances_[next] - distances_[next - 1];
        return glm::mix(points_[next - 1], points_[next],
                        (distance - distances_[next - 1]) / length);
    }

private:
    std::vector<Vector3> points_;
    /// From the first point to each.
    std::vector<float> distances_;
};

}  // namespace

Tween Move(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween MoveLocal(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::localPosition, &Transform::SetLocalPosition, to,
                    duration);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
    return Property(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

Tween MoveAlong(Transform& transform, std::vector<Vector3> points, float duration) {
    // This also leaves the path with one point at least, which At needs.
    points.insert(points.begin(), transform.position());
    const auto follow = [&transform, path = Polyline(std::move(points))](float share) {
        transform.SetPosition(path.At(share));
    };
    return Tween::Start(duration, {&transform, follow}).SetTarget(transform);
}

}  // namespace Orvane::Tweens
