#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/math/vectors.h"
#include "orvane/engine/scene/component.h"

namespace Orvane {

class RectTransform;

/// What stays as it is when a transform gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. Every scene object has exactly one.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    /// Do not change the hierarchy while walking this; Destroy is fine, since it waits.
    std::span<Transform* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Raises a RangeError.
    Transform& child(int index) const;

    /// Becomes the last child of `parent`, or a root for null. Raises an ArgumentError for a parent
    /// that is destroyed or lies below this transform.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Also true for `ancestor` itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Roots have no order: their index is 0.
    int siblingIndex() const;
    /// An index beyond the siblings means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// By names joined with "/", among which "." and ".." mean what they do in a file system.
    /// Finds inactive objects too. Null when there is none.
    Transform* Find(std::string_view path);
    /// The names from the root down: "Root/Panel/Button".
    std::string path() const;

    /// Null unless this is a rectangle transform.
    RectTransform* asRect();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return Math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return localToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return Math::ToEuler(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    /// The product of the scales above; exact unless a rotated child has an unevenly scaled parent.
    Vector3 worldScale() const;

    Vector3 right() const { return rotation() * Math::right; }
    Vector3 up() const { return rotation() * Math::up; }
    Vector3 forward() const { return rotation() * Math::forward; }

    const Matrix4& localToWorld() const;
    Vector3 LocalToWorld(Vector3 point) const { return localToWorld() * Vector4(point, 1); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vector3 WorldToLocal(Vector3 point) const;

protected:
    Transform() = default;

private:
    friend class RectTransform;
    friend class SceneObject;

    /// Neither tells the parent: a caller does, once the hierarchy is whole again.
    void Link(Transform* parent);
    /// Returns the parent that this had.
    Transform* Unlink();
    void InvalidatePose();
    void NotifyBranch(TransformChange change);

    /// Calls `visit` once for each child present now, even where a hook that it runs adds, moves or
    /// destroys children. They wait on one shared stack, so a walk allocates nothing once that has
    /// grown.
    template <class Visit>
    void VisitChildren(const Visit& visit) const;
    static std::vector<Transform*>& WalkStack();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    bool isRect_ = false;
    /// Everything below a stale transform is stale too.
    mutable bool isPoseStale_ = true;
    mutable Matrix4 localToWorld_;

    ORVANE_DESCRIBE(Transform, (), (),
                    (localPosition, SetLocalPosition, localEulerAngles, SetLocalEulerAngles,
                     localScale, SetLocalScale));
};

template <class Visit>
void Transform::VisitChildren(const Visit& visit) const {
    auto& stack = WalkStack();
    const auto first = stack.size();
    const auto end = first + children_.size();
    const OnScopeExit pop([&] { stack.resize(first); });
    stack.insert(stack.end(), children_.begin(), children_.end());
    // By index, since a nested walk may move the stack.
    for (auto i = first; i < end; ++i) visit(*stack[i]);
}

}  // namespace Orvane
