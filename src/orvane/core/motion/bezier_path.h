#pragma once

#include <vector>

#include "orvane/engine/tween/tweens.h"

namespace Orvane::Core {

/// A Bézier curve of any degree.
class BezierPath {
public:
    /// Points, or transforms standing for their world positions now.
    struct Anchors {
        Anchors(std::initializer_list<Vector3> list) : points(list) {}
        Anchors(std::vector<Vector3> list) : points(std::move(list)) {}
        Anchors(const std::vector<Handle<Transform>>& transforms);

        std::vector<Vector3> points;
    };

    /// `step` is the distance between samples, in the curve's parameter from 0 to 1.
    BezierPath(Anchors anchors, float step) : anchor_(std::move(anchors.points)), step_(step) {}

    /// Samples the curve once more, and gives all samples so far. Raises an ArgumentError for a
    /// step too small to get anywhere, as 0 is.
    const std::vector<Vector3>& GetBezierCurves();

    /// These raise a RangeError: without anchors, and for an index beyond the samples.
    Vector3 BezierInterpolation(float t) const;
    Vector3 GetPointByIndex(int index) const;

private:
    std::vector<Vector3> anchor_;
    std::vector<Vector3> point_;
    float step_;
};

/// Moves a transform through the samples of a curve in `timer` seconds.
namespace TransformExtender {

Tween DOBezier(Transform& transform, BezierPath::Anchors path, float step, float timer,
               const Action<>& callBack = {});
Tween DOBezier(Transform& transform, BezierPath::Anchors path, float step, float timer, Ease ease,
               const Action<>& callBack = {});
Tween DOBezier(Transform& transform, BezierPath::Anchors path, float step, float timer,
               const Action<>& runningCallBack, const Action<>& callBack);
Tween DOBezier(Transform& transform, BezierPath::Anchors path, float step, float timer,
               Action<Values> callBack, Values args);

}  // namespace TransformExtender
}  // namespace Orvane::Core
