#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/engine/scene/component.h"
#include "orvane/engine/scene/layers.h"
#include "orvane/engine/scene/rect_transform.h"
#include "orvane/engine/scene/transform.h"

namespace Orvane {

/// A node of the scene, which owns it; it owns its components and its children.
/// Keep a Handle to it, never a pointer. Main thread only.
class SceneObject final : public Object {
public:
    /// An active object at the origin of `parent`, on its layer; without one, a root of the current
    /// scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// As Create, with a rectangle transform.
    static SceneObject& CreateRect(std::string name, Transform* parent = nullptr);

    /// An active object by its name, or by a path that starts at an object of any depth. Null when
    /// there is none. It searches the whole scene.
    static SceneObject* Find(std::string_view path);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// Raises a RangeError for a number that is no layer.
    void SetLayer(int layer);

    Transform& transform() const { return *transform_; }
    /// Raises a CastError for an object with a plain transform.
    RectTransform& rectTransform() const;

    /// The object's own flag, whatever its parents are.
    bool isActive() const { return isActive_; }
    bool isActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool isActive);

    /// Lets the object's root, with all that is under it, survive scene loads.
    void KeepAcrossScenes();

    /// For an object lent to another branch for a while, as a pointer is to the button it points
    /// at: before an object above it is destroyed, `rescue` is called once, while the branch may
    /// still change, to move it away. An empty action takes it back.
    void SetRescue(Action<> rescue);

    /// On an active object, OnCreated and OnEnabled run inside this call.
    template <std::derived_from<Component> T>
    T& AddComponent(auto&&... args) {
        return static_cast<T&>(Attach(Component::Make<T>(std::forward<decltype(args)>(args)...)));
    }
    Component& AddComponent(const ComponentType& type) { return Attach(type.create()); }

    /// In the order added, without the transform. Do not add or remove any while walking this.
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// The first that is a T, which may be a base or an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::derived_from<T, Transform>) return dynamic_cast<T*>(transform_.get());
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    /// Here, or else below, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>()) return own;
        for (const auto* child : transform_->children()) {
            const auto& object = child->sceneObject();
            if (!includeInactive && !object.isActive_) continue;
            if (auto* match = object.GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        VisitBranch(includeInactive, [&](const SceneObject& object) { object.Collect(matches); });
        return matches;
    }

    /// Here, or else on the nearest object above that has one.
    template <class T>
    T* GetComponentInParents() const {
        if (auto* own = GetComponent<T>()) return own;
        const auto* parent = transform_->parent();
        return parent ? parent->sceneObject().GetComponentInParents<T>() : nullptr;
    }

    /// Calls `visit` with this object and those below, depth first. It must not change the
    /// hierarchy.
    void VisitBranch(bool includeInactive, const auto& visit) const {
        visit(transform_->sceneObject());
        for (const auto* child : transform_->children()) {
            const auto& object = child->sceneObject();
            if (includeInactive || object.isActive_) object.VisitBranch(includeInactive, visit);
        }
    }

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class RectTransform;
    friend class Transform;
    friend class World;

    SceneObject() = default;

    /// An object that runs no hooks until UpdateActivity is called on it or above it.
    static SceneObject& CreateDormant(std::string name, Transform* parent, bool isRect);

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        if (auto* match = dynamic_cast<T*>(transform_.get())) matches.push_back(match);
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void Notify(TransformChange change) {
        if (hearsTransform_) NotifyComponents(change);
    }
    void NotifyComponents(TransformChange change);

    /// Brings the branch in line with the active flags, and then runs the hooks that this asks for.
    void UpdateActivity();
    void MarkActivity(bool isParentActive, std::vector<Component*>& affected);
    static void RunActivityHooks(std::vector<Component*>& affected, std::size_t first);

    void TearDown() override;
    void MarkDestroyed();
    void DestroyComponents();
    void Bury();

    std::string name_;
    std::string tag_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = Layers::standard;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = false;
    bool hearsTransform_ = false;
    // Of a root only.
    int scene_ = 0;
    std::size_t rootPlace_ = 0;
    std::uint64_t rootOrder_ = 0;
};

inline Transform& Component::transform() const {
    return object_->transform();
}
inline const std::string& Component::name() const {
    return object_->name();
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParents() const {
    return object_->GetComponentInParents<T>();
}

}  // namespace Orvane
