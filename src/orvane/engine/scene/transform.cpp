/*
 * Keeps the links between parents and children, and derives world poses from local ones. The
 * setters store a local value and mark the branch stale; localToWorld rebuilds a matrix only when
 * it is read, on top of the parent's. World-space setters convert into the parent's space and then
 * use the local setters. A change of parent goes through Unlink and Link, and the notices follow,
 * since a listener may change the hierarchy again.
 */
#include "orvane/engine/scene/transform.h"

#include <algorithm>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/engine/scene/scene_object.h"
#include "orvane/engine/scene/world.h"

namespace Orvane {
namespace {

/// The children that walks still owe a visit, of all transforms.
struct ChildWalks : std::vector<Transform*> {};

// A scale of 0 cannot be undone, so that axis yields 0 instead of infinity: (6, 4, 2) by (2, 0, 1)
// gives (3, 0, 2).
Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Transform& Transform::root() {
    return parent_ ? parent_->root() : *this;
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw RangeError(Format("{0} has no child {1}", path(), index));
    }
    return *children_[index];
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == parent_ || sceneObject().isDestroyed()) return;
    // IsChildOf counts the transform itself, so this also refuses it as its own parent. A cycle
    // would make root() and path() recurse without end.
    if (parent && (parent->sceneObject().isDestroyed() || parent->IsChildOf(*this))) {
        throw ArgumentError(Format("{0} cannot become a child of {1}", path(), parent->path()));
    }

    // World values are read through the old parent, so they are worked out before Unlink. With
    // LocalPose, `position` goes unused.
    auto position = localPosition_;
    if (keep == Keep::WorldPose) {
        position = parent ? parent->WorldToLocal(this->position()) : this->position();
        const auto scale = worldScale();
        localRotation_ = parent ? glm::inverse(parent->rotation()) * rotation() : rotation();
        localScale_ = parent ? DivideOrZero(scale, parent->worldScale()) : scale;
    }

    // Read while the old root can still be reached. AddRoot puts a new root in the current scene,
    // which may not be the one it came from.
    const int scene = root().sceneObject().scene_;
    auto* const oldParent = Unlink();
    Link(parent);
    if (!parent) sceneObject().scene_ = scene;
    if (keep == Keep::WorldPose) SetLocalPosition(position);
    // Told only now, so that a listener finds this whole under its new parent.
    if (oldParent) oldParent->sceneObject().Notify(TransformChange::Children);
    if (parent) parent->sceneObject().Notify(TransformChange::Children);
    // A listener that re-parented or destroyed this has told the branch all there is.
    if (parent_ != parent || sceneObject().isDestroyed()) return;
    // The branch may hold matrices built under the old parent.
    InvalidatePose();
    // Runs before UpdateActivity and so goes by the activity of the old place: objects that the
    // move switches on get no Parent notice.
    NotifyBranch(TransformChange::Parent);
    sceneObject().UpdateActivity();
}

void Transform::Link(Transform* parent) {
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        World::Get().AddRoot(sceneObject());
    }
    if (isRect_) asRect()->Place();
}

Transform* Transform::Unlink() {
    if (!parent_) {
        World::Get().RemoveRoot(sceneObject());
        return nullptr;
    }
    // From the back, where pools and destruction take their objects.
    auto& siblings = parent_->children_;
    // base() points one past the element found, hence the - 1: for B in A, B, C it points at C.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    return std::exchange(parent_, nullptr);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    // A branch that is being destroyed walks its children, and keeps their order.
    if (!parent_ || sceneObject().isDestroyed()) return;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, parent_->childCount() - 1);
    if (from == to) return;
    auto& siblings = parent_->children_;
    // The index holds for the list without this one: moving A to 2 in A, B, C, D leaves B, C, D
    // and then gives B, C, A, D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    parent_->sceneObject().Notify(TransformChange::Children);
    NotifyBranch(TransformChange::Parent);
}

std::vector<Transform*>& Transform::WalkStack() {
    return Immortal<ChildWalks>();
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    const auto step = path.substr(0, slash);
    const auto rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (step == ".") return Find(rest);
    if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
    // Goes on past a namesake that lacks the rest: of two children "Panel", "Panel/Button" finds
    // the one with a "Button".
    for (auto* child : children_) {
        if (auto* found = child->name() == step ? child->Find(rest) : nullptr) return found;
    }
    return nullptr;
}

std::string Transform::path() const {
    return parent_ ? parent_->path() + "/" + name() : name();
}

RectTransform* Transform::asRect() {
    return isRect_ ? static_cast<RectTransform*>(this) : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    // Keeps the anchored position in step: (120, 40) with the anchor point at (100, 0) gives (20,
    // 40).
    if (isRect_) asRect()->anchoredPosition_ = Vector2(position) - asRect()->anchorPoint();
    localPosition_ = position;
    InvalidatePose();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    // mat4_cast expects a unit quaternion; another length would distort the matrix.
    localRotation_ = glm::normalize(rotation);
    InvalidatePose();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    InvalidatePose();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

const Matrix4& Transform::localToWorld() const {
    if (isPoseStale_) {
        Matrix4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns means that a point is scaled first, then rotated, then moved:
        // unrotated, x = 3 at scale 2 and position 1 lands on 7.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
        local[3] = Vector4(localPosition_, 1);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        isPoseStale_ = false;
    }
    return localToWorld_;
}

// Undoes localToWorld from the outermost parent inwards: 7 becomes (7 - 1) / 2 = 3. Inverting the
// matrix would not work with a scale of 0.
Vector3 Transform::WorldToLocal(Vector3 point) const {
    if (parent_) point = parent_->WorldToLocal(point);
    return DivideOrZero(glm::inverse(localRotation_) * (point - localPosition_), localScale_);
}

void Transform::InvalidatePose() {
    // Reading a matrix refreshes those above it first, so nothing below a stale one is fresh.
    // Repeated moves thus send one Pose notice until the matrix is read again.
    if (isPoseStale_) return;
    isPoseStale_ = true;
    VisitChildren([](Transform& child) { child.InvalidatePose(); });
    sceneObject().Notify(TransformChange::Pose);
}

void Transform::NotifyBranch(TransformChange change) {
    if (!sceneObject().isActiveInHierarchy()) return;
    sceneObject().Notify(change);
    VisitChildren([=](Transform& child) { child.NotifyBranch(change); });
}

}  // namespace Orvane
