/*
 * Turns the anchors into a curve and hands out its neighbouring points as line segments, so four
 * points give three calls.
 */
#include "orvane/ui/tools/bezier_curve_drawer.h"

#include "orvane/core/motion/bezier_path.h"

using namespace Orvane;

ORVANE_REGISTER(BezierCurveDrawer);

void BezierCurveDrawer::DrawDebugLines(const Action<Vector3, Vector3>& drawLine) const {
    if (anchors.size() < 2) return;
    Core::BezierPath path(anchors, step);
    const auto& points = path.GetBezierCurves();
    for (std::size_t i = 1; i < points.size(); ++i) drawLine(points[i - 1], points[i]);
}
