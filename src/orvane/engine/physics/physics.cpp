#include "orvane/engine/physics/physics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <btBulletCollisionCommon.h>

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::Physics {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

std::unique_ptr<btCollisionShape> ShapeOf(const Solid& solid) {
    if (solid.radius > 0) return std::make_unique<btCapsuleShape>(solid.radius, solid.core.y * 2);
    auto box = std::make_unique<btBoxShape>(ToBullet(solid.core));
    // The margin rounds the edges.
    box->setMargin(std::min(box->getMargin(), 0.001f));
    return box;
}

struct Body {
    void Become(const Solid& next) {
        if (!shape || next.core != solid.core || next.radius != solid.radius) {
            shape = ShapeOf(next);
            object.setCollisionShape(shape.get());
        }
        solid = next;
        const auto& turn = solid.rotation;
        object.setWorldTransform(
            btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(solid.center)));
    }

    Solid solid;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

struct State {
    // No pairs are ever asked for, so none are collected.
    State() { broadphase.m_deferedcollide = true; }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    /// A collider takes itself out of both when it is disabled.
    std::unordered_map<Collider*, Body> bodies;
    std::unordered_set<Collider*> stale;
    Body probe;
};

State& UpToDate() {
    auto& state = Immortal<State>();
    for (auto* collider : state.stale) {
        const auto [entry, isNew] = state.bodies.try_emplace(collider);
        auto& body = entry->second;
        body.Become(collider->solid());
        if (isNew) {
            body.object.setUserPointer(collider);
            state.world.addCollisionObject(&body.object);
        } else {
            state.world.updateSingleAabb(&body.object);
        }
    }
    if (!state.stale.empty()) state.stale.clear();
    return state;
}

Collider& ColliderOf(const btCollisionObject* object) {
    return *static_cast<Collider*>(object->getUserPointer());
}

Collider& ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool IsOn(const Collider& collider, LayerMask layers) {
    return (Layers::MaskOf(collider.sceneObject().layer()) & layers) != 0;
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsOn(ColliderOf(proxy), layers);
    }

    LayerMask layers = 0;
};

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& collider = ColliderOf(proxy);
        return &collider != ignored && IsOn(collider, layers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const float depth = -point.getDistance();
        if (depth <= (deepest ? deepest->depth : 0)) return 0;
        const bool isProbeFirst = a->getCollisionObject()->getUserPointer() == nullptr;
        const auto normal = FromBullet(point.m_normalWorldOnB);
        deepest = Collision{ColliderOf((isProbeFirst ? b : a)->getCollisionObject()),
                            isProbeFirst ? normal : -normal, depth};
        return 0;
    }

    LayerMask layers = 0;
    const Collider* ignored = nullptr;
    std::optional<Collision> deepest;
};

/// Along which a ray is cast at once.
constexpr float firstPiece = 1024;

/// Where a ray of unit `direction` leaves the box around all colliders, and so has nothing left to
/// hit; 0 for a ray from no finite point. In doubles, as that box may be too wide for a float to
/// hold the square of its size.
float HorizonAlong(Vector3 origin, Vector3 direction, const State& state) {
    btVector3 min;
    btVector3 max;
    state.broadphase.getBroadphaseAabb(min, max);
    double exit = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) continue;
        const double wall = direction[axis] > 0 ? max[axis] : min[axis];
        exit = std::min(exit, (wall - origin[axis]) / direction[axis]);
    }
    if (!std::isfinite(exit)) return 0;
    return static_cast<float>(std::min(std::max(exit, 0.0) + 1, double{FLT_MAX}));
}

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  LayerMask layers) {
    direction = Math::Normalized(direction);
    if (direction == Vector3() || !(distance > 0)) return {};
    const auto& state = UpToDate();
    const float horizon = HorizonAlong(origin, direction, state);
    if (horizon == 0) return {};
    distance = std::min(distance, horizon);

    // A ray far longer than the way to its hit loses the hit to rounding, so a long one goes out
    // in pieces, each four times as far as the one before. Each starts half-way along the last, so
    // that what the last reached into is no collider that this one starts in.
    for (float from = 0, to = std::min(distance, firstPiece);; to = std::min(distance, to * 4)) {
        NearestHit nearest(ToBullet(origin + direction * from), ToBullet(origin + direction * to));
        nearest.layers = layers;
        state.world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
        if (nearest.hasHit()) {
            return RaycastHit{ColliderOf(nearest.m_collisionObject),
                              FromBullet(nearest.m_hitPointWorld),
                              FromBullet(nearest.m_hitNormalWorld),
                              from + nearest.m_closestHitFraction * (to - from)};
        }
        if (to >= distance) return {};
        from = to / 2;
    }
}

std::optional<Collision> DeepestCollision(const Solid& solid, LayerMask layers,
                                          const Collider* ignored) {
    auto& state = UpToDate();
    state.probe.Become(solid);
    DeepestContact contact;
    contact.layers = layers;
    contact.ignored = ignored;
    state.world.contactTest(&state.probe.object, contact);
    return contact.deepest;
}

std::vector<const Collider*> CollidersOn(LayerMask layers) {
    std::vector<const Collider*> colliders;
    const auto& objects = UpToDate().world.getCollisionObjectArray();
    for (int at = 0; at < objects.size(); ++at) {
        const auto& collider = ColliderOf(objects[at]);
        if (IsOn(collider, layers)) colliders.push_back(&collider);
    }
    return colliders;
}

void Detail::Refresh(Collider& collider) {
    Immortal<State>().stale.insert(&collider);
}

void Detail::Remove(Collider& collider) {
    auto& state = Immortal<State>();
    state.stale.erase(&collider);
    if (auto body = state.bodies.extract(&collider)) {
        state.world.removeCollisionObject(&body.mapped().object);
    }
}

}  // namespace Orvane::Physics
