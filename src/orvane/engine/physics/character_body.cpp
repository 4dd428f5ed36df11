#include "orvane/engine/physics/character_body.h"

#include <algorithm>
#include <cmath>

#include "orvane/engine/host/clock.h"
#include "orvane/engine/physics/physics.h"

namespace Orvane {
namespace {

constexpr int maxPushes = 8;
constexpr float maxStrides = 4096;
/// An overlap that counts as touching.
constexpr float slack = 1e-4f;
/// How hard a standing body presses down, so that it follows a floor that falls away.
constexpr float clingSpeed = 2;

}  // namespace

ORVANE_REGISTER(CharacterBody);

void CharacterBody::Move(Vector3 motion) {
    const float length = glm::length(motion);
    if (!std::isfinite(length)) {
        throw ArgumentError(Format("{0} cannot move by {1}", transform().path(), length));
    }
    if (!isLive() || length == 0) return;

    // No stride takes the capsule's axis across a surface, so the way out is always the way back.
    auto body = solid();
    const auto start = body.center;
    const float strides = std::clamp(std::ceil(2 * length / body.radius), 1.0f, maxStrides);
    for (int stride = 0; stride < static_cast<int>(strides); ++stride) {
        body.center += motion / strides;
        isGrounded_ = PushOut(body);
    }
    if (isGrounded_) fallSpeed_ = 0;
    transform().SetPosition(transform().position() + body.center - start);
}

void CharacterBody::Walk(Vector3 velocity) {
    if (!isLive()) return;
    const float seconds = Clock::deltaTime();
    fallSpeed_ += Physics::gravity * seconds;
    velocity.y = -(isGrounded_ ? std::max(fallSpeed_, clingSpeed) : fallSpeed_);
    Move(velocity * seconds);
}

bool CharacterBody::PushOut(Solid& body) const {
    const float minFloorY = std::max(std::cos(glm::radians(maxSlope)), 0.1f);
    bool isCarried = false;
    for (int push = 0; push < maxPushes; ++push) {
        const auto collision = Physics::DeepestCollision(body, obstacles, this);
        if (!collision) break;
        const auto& normal = collision->normal;
        const bool isFloor = normal.y >= minFloorY;
        isCarried |= isFloor;
        if (collision->depth < slack) break;

        // Straight up from a floor, so as not to slip, and level from a wall, so as not to climb.
        auto way = normal;
        if (normal.y > 0) way = isFloor ? Math::up : glm::normalize(normal * Vector3(1, 0, 1));
        body.center += way * (collision->depth / glm::dot(way, normal));
    }
    return isCarried;
}

}  // namespace Orvane
