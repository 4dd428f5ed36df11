#pragma once

#include "orvane/core/routines/coroutine_mgr.h"

namespace Orvane::Core {

/// Which part of the way to a target counts: the horizontal, the vertical or all of it.
enum class RotationDir { Hor, Ver, All };
ORVANE_DESCRIBE_ENUM(RotationDir, Hor, Ver, All)

/// Turning toward a target. `speed` is in degrees per step, `offset` the degrees that count as
/// there.
namespace TransformExtender {

/// One step. True, without turning, when already there.
bool Rotate2Target(Transform& self, const Transform& target, float speed, float offset,
                   RotationDir dir);

/// Starts RotateToTarget.
CoroutineModel Rotate2Target(Transform& self, Transform& target, float speed, float offset,
                             RotationDir dir, Action<> callBack);

/// A step per frame, toward where the target was at the first. Ends silently when `self` is gone.
Routine RotateToTarget(Handle<Transform> self, Handle<Transform> target, float speed, float offset,
                       RotationDir dir, Action<> callBack);

/// Turns a part of `self`, such as a head or a turret, by a share of the target's bearing from
/// `self`. Meant to be called each frame, after the part was posed.
void RotateBodyPart2Target(const Transform& self, Transform& part, const Transform& target,
                           float speed, float partRotate);

}  // namespace TransformExtender
}  // namespace Orvane::Core
