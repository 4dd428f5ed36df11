/*
 * Samples a curve by repeated blending of its anchors and moves a transform through the samples.
 * Each DOBezier call builds its own path and samples it once, before the tween is made, so
 * transforms used as anchors do not bend the way later. The overloads with an ease, a running
 * callback or arguments go through the first one.
 */
#include "orvane/core/motion/bezier_path.h"

namespace Orvane::Core {

BezierPath::Anchors::Anchors(const std::vector<Handle<Transform>>& transforms) {
    for (const auto& transform : transforms) points.push_back(transform->position());
}

const std::vector<Vector3>& BezierPath::GetBezierCurves() {
    // Between 0 and 1 floats are coarsest near 1, so a step that still counts there cannot stall
    // the loop. NaN fails the test too.
    if (!(1 + step_ > 1)) throw ArgumentError(Format("A curve's step cannot be {0}", step_));
    float t = 0;
    // A step of 0.25 samples 0, 0.25, 0.5, 0.75 and 1, while 0.3 ends near 0.9, short of the last
    // anchor. A single anchor gives one sample.
    do {
        point_.push_back(BezierInterpolation(t));
        t += step_;
    } while (t <= 1 && anchor_.size() >= 2);
    return point_;
}

Vector3 BezierPath::BezierInterpolation(float t) const {
    if (anchor_.empty()) throw RangeError("The curve has no anchors");
    auto points = anchor_;
    // Each round blends neighbours and drops the last point: anchors at 0, 10 and 20 with t = 0.5
    // become 5 and 15, then 10.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = glm::mix(points[i], points[i + 1], t);
    }
    return points[0];
}

Vector3 BezierPath::GetPointByIndex(int index) const {
    if (index < 0 || index >= std::ssize(point_))
        throw RangeError(Format("There is no sample {0}", index));
    return point_[index];
}

Tween TransformExtender::DOBezier(Transform& transform, BezierPath::Anchors path, float step,
                                  float timer, const Action<>& callBack) {
    return Tweens::MoveAlong(transform, BezierPath(std::move(path), step).GetBezierCurves(), timer)
        .OnComplete(callBack);
}

Tween TransformExtender::DOBezier(Transform& transform, BezierPath::Anchors path, float step,
                                  float timer, Ease ease, const Action<>& callBack) {
    return DOBezier(transform, std::move(path), step, timer, callBack).SetEase(ease);
}

Tween TransformExtender::DOBezier(Transform& transform, BezierPath::Anchors path, float step,
                                  float timer, const Action<>& runningCallBack,
                                  const Action<>& callBack) {
    return DOBezier(transform, std::move(path), step, timer, callBack).OnUpdate(runningCallBack);
}

Tween TransformExtender::DOBezier(Transform& transform, BezierPath::Anchors path, float step,
                                  float timer, Action<Values> callBack, Values args) {
    // The closure owns the callback and its values, since they are needed only when the tween
    // completes.
    return DOBezier(transform, std::move(path), step, timer,
                    [callBack = std::move(callBack), args = std::move(args)] { callBack(args); });
}

}  // namespace Orvane::Core
