/*
 * Answers questions of sight, hearing, touch and footing from the positions of transforms and from
 * ray casts. The sight tests go from cheap to costly: distance and angle first, then HasBarrier
 * casts a ray. Some questions are passed on to VectorExtender, but the camera test here has wider
 * bounds than the one there. Nearly everything only reads the scene; WorldToScreenPoint also
 * switches its object on or off.
 */
#include "orvane/core/geometry/sensing.h"

#include <algorithm>

#include "orvane/core/geometry/vector_extender.h"
#include "orvane/engine/physics/physics.h"

namespace Orvane::Core::TransformExtender {
namespace {

// Also the limit of sight: with nothing in between, a target farther off than this is not hit and
// so counts as hidden.
constexpr float sightLength = 1000;
constexpr float groundReach = 1.5f;

float Distance(const Transform& a, const Transform& b) {
    return glm::distance(a.position(), b.position());
}

}  // namespace

bool IsInView(const Transform& self, const Transform& target, float viewDistance, float viewAngle) {
    auto direction = Math::Normalized(target.position() - self.position());
    direction.y = 0;
    // The distance still includes height, unlike the angle. `viewAngle` is the whole fan, so 90
    // reaches 45 degrees to each side. Both limits are themselves out of view.
    return Distance(self, target) < viewDistance &&
           Math::Angle(direction, self.forward()) < viewAngle / 2;
}

bool IsInView(const Transform& self, const Transform& target, float viewDistance, float viewAngle,
              const Transform& selfEyePoint, const Transform& targetPoint) {
    return IsInView(self, target, viewDistance, viewAngle) &&
           !HasBarrier(selfEyePoint, targetPoint);
}

bool IsSeeTarget(const Transform& self, const Transform& target, float viewDistance,
                 float viewAngle, const Transform& selfEyePoint, const Transform& targetPoint,
                 std::string_view targetPointTag, LayerMask ignoreLayer, bool mustHitTarget) {
    // The ray is cast only when the target has passed the range and angle test.
    return IsInView(self, target, viewDistance, viewAngle) &&
           !HasBarrier(selfEyePoint, targetPoint, targetPointTag, ignoreLayer, mustHitTarget);
}

bool HasBarrier(const Transform& from, const Transform& to) {
    // The other overload inverts the mask again, so the ray meets exactly the default layers.
    return HasBarrier(from, to, to.sceneObject().tag(), ~Physics::defaultLayers, false);
}

bool HasBarrier(const Transform& from, const Transform& to, std::string_view targetPointTag,
                LayerMask ignoreLayer, bool mustHitTarget) {
    const auto hit = Physics::Raycast(from.position(), to.position() - from.position(), sightLength,
                                      ~ignoreLayer);
    if (!hit) return true;
    const auto& object = hit->collider->sceneObject();
    // The tag must match in either case; `mustHitTarget` adds the name to that and does not
    // replace it.
    return (mustHitTarget && object.name() != to.name()) || object.tag() != targetPointTag;
}

bool IsHeardSound(const Transform& self, float selfHearRadius, const Transform& sound,
                  float soundRadius) {
    // True when the two spheres overlap: with radii of 3 and 5, a sound is heard at 7.9 but not at
    // 8.
    return Distance(self, sound) < selfHearRadius + soundRadius;
}

bool IsTouchSomeThing(const Transform& self, const Transform& target, float selfTouchRadius) {
    return Distance(self, target) < selfTouchRadius;
}

bool IsLeft(const Transform& self, const Transform& target) {
    return VectorExtender::IsLeft(self.forward(), self.position(), target.position());
}

bool FireRay(const Transform& from, Vector3 dir, float distance, LayerMask layerMask) {
    return Physics::Raycast(from.position(), dir, distance, layerMask).has_value();
}

bool IsSlope(const Transform& trans, LayerMask layerMask, float angleMax, Vector3& dir) {
    // Starting above the transform also finds ground that is slightly higher than it. When it
    // stands upright, the ray covers 1.5 above to 1.5 below.
    const auto origin = trans.position() + trans.up() * groundReach;
    const auto hit = Physics::Raycast(origin, -Math::up, 2 * groundReach, layerMask);
    // Takes from straight down the part that points into the ground, leaving the part along the
    // slope. A normal of (0.6, 0.8, 0) gives (0.48, 0.64, 0) - (0, 1, 0) = (0.48, -0.36, 0), or
    // (0.8, -0.6, 0) at unit length. It is set even when the slope is within `angleMax`.
    dir = hit ? Math::Normalized(hit->normal * hit->normal.y - Math::up) : Vector3();
    return hit && Math::Angle(hit->normal, Math::up) > angleMax;
}

bool IsPointOnNavMesh(const Transform& trans, float offset) {
    return VectorExtender::IsPointOnNavMesh(trans.position(), offset);
}

Transform& FindNearestTransform(const Transform& self, std::span<Transform* const> transforms) {
    // Taking the minimum of an empty range is undefined, so this must come first. The entries must
    // not be null, as each is dereferenced.
    if (transforms.empty()) throw ArgumentError("There is no nearest of no transforms");
    return *std::ranges::min(transforms, {},
                             [&](const Transform* other) { return Distance(self, *other); });
}

bool IsInCameraView(const Transform& transform, const Camera& camera, float dis) {
    if (dis > 0 && Distance(transform, camera.transform()) > dis) return false;
    const auto seen = camera.WorldToViewport(transform.position());
    // The view itself runs from 0 to 1, so an x of -0.4 passes and 1.2 does not. The test of z
    // rejects points behind the camera, whose x and y may still fall within range.
    return std::abs(seen.x) <= 1 && std::abs(seen.y) <= 1 && seen.z > 0;
}

Vector3 WorldToScreenPoint(Transform& transform, const Camera& camera) {
    const bool isInView = IsInCameraView(transform, camera);
    // Runs on every call, so it overrides an active state set elsewhere.
    transform.sceneObject().SetActive(isInView);
    return isInView ? camera.WorldToScreen(transform.position()) : Vector3();
}

}  // namespace Orvane::Core::TransformExtender
