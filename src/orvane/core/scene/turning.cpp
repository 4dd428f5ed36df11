#include "orvane/core/scene/turning.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Core::TransformExtender {
namespace {

Quaternion GoalRotation(const Transform& self, const Transform& target, RotationDir dir) {
    auto way = target.position() - self.position();
    if (dir == RotationDir::Hor) way.y = 0;
    if (dir == RotationDir::Ver) way = {0, way.y, 0};
    return Math::LookRotation(way);
}

bool IsThere(const Transform& self, Quaternion goal, float offset) {
    return Math::Angle(self.rotation(), goal) <= offset;
}

void TurnToward(Transform& self, Quaternion goal, float speed) {
    const float angle = Math::Angle(self.rotation(), goal);
    if (angle != 0)
        self.SetRotation(glm::slerp(self.rotation(), goal, std::min(1.0f, speed / angle)));
}

}  // namespace

bool Rotate2Target(Transform& self, const Transform& target, float speed, float offset,
                   RotationDir dir) {
    const auto goal = GoalRotation(self, target, dir);
    if (IsThere(self, goal, offset)) return true;
    TurnToward(self, goal, speed);
    return false;
}

CoroutineModel Rotate2Target(Transform& self, Transform& target, float speed, float offset,
                             RotationDir dir, Action<> callBack) {
    return CoroutineMgr::CreatCoroutine(
        RotateToTarget(self, target, speed, offset, dir, std::move(callBack)));
}

Routine RotateToTarget(Handle<Transform> self, Handle<Transform> target, float speed, float offset,
                       RotationDir dir, Action<> callBack) {
    const auto goal = GoalRotation(*self, *target, dir);
    while (!IsThere(*self, goal, offset)) {
        co_yield nextFrame;
        if (!self) co_return;
        TurnToward(*self, goal, speed);
    }
    callBack();
}

void RotateBodyPart2Target(const Transform& self, Transform& part, const Transform& target,
                           float speed, float partRotate) {
    const auto way = target.position() - self.position();
    const auto ahead = self.forward() * glm::dot(way, self.forward());
    const float share = std::min(1.0f, (Clock::deltaTime() + partRotate) * speed);
    const auto turnToward = [&](Vector3 side) {
        const float reach = glm::dot(way, side);
        return std::copysign(Math::Angle(ahead, ahead + side * reach), reach) * share;
    };

    const auto toParent = part.parent() ? glm::inverse(part.parent()->rotation()) : Quaternion();
    part.SetLocalRotation(part.localRotation() *
                          Math::AngleAxis(turnToward(self.right()), toParent * self.up()) *
                          Math::AngleAxis(-turnToward(self.up()), toParent * self.right()));
}

}  // namespace Orvane::Core::TransformExtender
