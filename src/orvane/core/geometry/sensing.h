#pragma once

#include <span>
#include <string_view>

#include "orvane/engine/render/camera.h"

/// What a character sees, hears and stands on. Angles are in degrees. Main thread only.
namespace Orvane::Core::TransformExtender {

/// Nearer than `viewDistance`, and within a fan of `viewAngle` in all. The target's height does not
/// count in the angle.
bool IsInView(const Transform& self, const Transform& target, float viewDistance, float viewAngle);
/// Also with no barrier between the two points.
bool IsInView(const Transform& self, const Transform& target, float viewDistance, float viewAngle,
              const Transform& selfEyePoint, const Transform& targetPoint);
bool IsSeeTarget(const Transform& self, const Transform& target, float viewDistance,
                 float viewAngle, const Transform& selfEyePoint, const Transform& targetPoint,
                 std::string_view targetPointTag, LayerMask ignoreLayer, bool mustHitTarget);
/// With no range given, nothing is in view.
inline bool IsInView(const Transform& self, const Transform& target) {
    return false;
}

/// True unless the first thing that a ray toward `to` hits has the tag of `to`: so also when it
/// hits nothing.
bool HasBarrier(const Transform& from, const Transform& to);
/// With `mustHitTarget`, what is hit must also have the name of `to`.
bool HasBarrier(const Transform& from, const Transform& to, std::string_view targetPointTag,
                LayerMask ignoreLayer, bool mustHitTarget);

bool IsHeardSound(const Transform& self, float selfHearRadius, const Transform& sound,
                  float soundRadius);
bool IsTouchSomeThing(const Transform& self, const Transform& target, float selfTouchRadius);
bool IsLeft(const Transform& self, const Transform& target);
bool FireRay(const Transform& from, Vector3 dir, float distance, LayerMask layerMask);

/// Whether the ground within 1.5 of `trans` is steeper than `angleMax`. `dir` becomes the unit
/// direction downhill; zero on level ground, and without any.
bool IsSlope(const Transform& trans, LayerMask layerMask, float angleMax, Vector3& dir);
bool IsPointOnNavMesh(const Transform& trans, float offset);

/// The first of equally near ones. Raises an ArgumentError when there are none.
Transform& FindNearestTransform(const Transform& self, std::span<Transform* const> transforms);

/// A band of one view's size to the left of the view and below it counts as in view. A `dis` above
/// 0 is the furthest that does.
bool IsInCameraView(const Transform& transform, const Camera& camera, float dis = 0);
/// Also shows the object when it is in view; else hides it and gives zero.
Vector3 WorldToScreenPoint(Transform& transform, const Camera& camera);

}  // namespace Orvane::Core::TransformExtender
