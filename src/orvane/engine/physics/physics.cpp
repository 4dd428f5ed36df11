#include "orvane/engine/physics/physics.h"

#include <algorithm>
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

/// No collider is further from `point` than this.
float HorizonFrom(Vector3 point, const State& state) {
    btVector3 min;
    btVector3 max;
    state.broadphase.getBroadphaseAabb(min, max);
    return glm::length(glm::max(point - FromBullet(min), FromBullet(max) - point)) + 1;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                  LayerMask layers) {
    direction = Math::Normalized(direction);
    if (direction == Vector3() || !(distance > 0)) return {};
    const auto& state = UpToDate();
    distance = std::min(distance, HorizonFrom(origin, state));

    NearestHit nearest(ToBullet(origin), ToBullet(origin + direction * distance));
    nearest.layers = layers;
    state.world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return {};
    return RaycastHit{ColliderOf(nearest.m_collisionObject), FromBullet(nearest.m_hitPointWorld),
                      FromBullet(nearest.m_hitNormalWorld),
                      nearest.m_closestHitFraction * distance};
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
