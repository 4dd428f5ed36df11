/*
 * Builds scene objects, attaches components to them, and passes activity, transform changes and
 * destruction down the hierarchy. A change of activity works in two phases: MarkActivity settles
 * the flags of the whole branch and collects its components, then RunActivityHooks lets them
 * react. Destruction likewise marks the branch first, runs the hooks, and only then unlinks and
 * buries it. Hooks may call back into this code at any of these points, so the lists of components
 * shared through the World are used as stacks, where each call removes what it added.
 */
#include "orvane/engine/scene/scene_object.h"

#include <algorithm>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/engine/scene/world.h"

namespace Orvane {
namespace {

// Depth first, a parent before its children. For "Menu/Button/Label", `name` is "Menu" and `rest`
// is "Button/Label". An object with the right name but without the rest of the path does not end
// the search, which goes on below it and beside it.
SceneObject* FindActive(SceneObject& from, std::string_view name, std::string_view rest) {
    if (!from.isActiveInHierarchy()) return nullptr;
    const auto* match = from.name() == name ? from.transform().Find(rest) : nullptr;
    if (match && match->sceneObject().isActiveInHierarchy()) return &match->sceneObject();
    for (const auto* child : from.transform().children()) {
        if (auto* found = FindActive(child->sceneObject(), name, rest)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto& object = CreateDormant(std::move(name), parent, false);
    object.UpdateActivity();
    return object;
}

SceneObject& SceneObject::CreateRect(std::string name, Transform* parent) {
    auto& object = CreateDormant(std::move(name), parent, true);
    object.UpdateActivity();
    return object;
}

// Leaves the activity to the caller, who must call UpdateActivity before any component can be
// created or go live. No smart pointer holds the object until Bury wraps it for the World.
SceneObject& SceneObject::CreateDormant(std::string name, Transform* parent, bool isRect) {
    if (parent && parent->sceneObject().isDestroyed()) {
        throw ArgumentError(
            Format("{0} cannot be made under the destroyed {1}", name, parent->path()));
    }
    if (!parent) World::Get().ExpectNewRoot(name);
    auto& object = *new SceneObject;
    object.name_ = std::move(name);
    object.transform_.reset(isRect ? new RectTransform : new Transform);
    object.transform_->object_ = &object;
    // Copied once: a later SetLayer on the parent does not reach the children.
    if (parent) object.layer_ = parent->sceneObject().layer_;
    object.transform_->Link(parent);
    if (parent) parent->sceneObject().Notify(TransformChange::Children);
    return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    const auto rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (auto* root : World::Get().roots()) {
        if (auto* found = FindActive(*root, path.substr(0, slash), rest)) return found;
    }
    return nullptr;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) {
        throw RangeError(Format("{0}: there is no layer {1}", transform_->path(), layer));
    }
    layer_ = layer;
}

RectTransform& SceneObject::rectTransform() const {
    if (auto* rect = transform_->asRect()) return *rect;
    throw CastError(Format("{0} has no rectangle transform", transform_->path()));
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == isActive_) return;
    isActive_ = isActive;
    if (auto* parent = transform_->parent())
        parent->sceneObject().Notify(TransformChange::Children);
    // Under an inactive parent only the object's own flag changes. MarkActivity finds the same
    // result as before, and no hook runs.
    UpdateActivity();
}

void SceneObject::KeepAcrossScenes() {
    transform_->root().sceneObject().scene_ = World::persistentScene;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    if (!type.fromTracked) return nullptr;
    // The transform is held apart from the other components, so it is asked separately, and first.
    if (type.fromTracked(transform_.get())) return transform_.get();
    for (const auto& component : components_) {
        if (type.fromTracked(component.get())) return component.get();
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
    if (isDestroyed()) {
        throw InvalidOperationError(Format("The destroyed {0} takes no component", name_));
    }
    auto& component = *components_.emplace_back(std::move(owned));
    component.object_ = this;
    hearsTransform_ |= component.Has(Component::TransformChanged);
    // On an inactive object the hooks wait until UpdateActivity reaches it.
    if (isActiveInHierarchy_) {
        component.RunCreated();
        component.UpdateLiveness();
    }
    return component;
}

void SceneObject::Detach(Component& component) {
    const auto owned = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Moved out before the slot is erased: erasing an owning slot would delete the component while
    // its TearDown is still running.
    World::Get().Bury(std::move(*owned));
    components_.erase(owned);
}

void SceneObject::NotifyComponents(TransformChange change) {
    // Those present now, each once, even where a hook adds or removes some.
    auto& hearing = World::Get().hearing_;
    const auto first = hearing.size();
    const OnScopeExit pop([&] { hearing.resize(first); });
    for (const auto& component : components_) {
        if (component->Has(Component::TransformChanged)) hearing.push_back(component.get());
    }
    // Goes by index, because a hook that causes another notification pushes onto the same vector
    // and may reallocate it.
    for (auto i = first, end = hearing.size(); i < end; ++i) {
        auto& component = *hearing[i];
        // An earlier hook may have disabled or destroyed this one since it was collected.
        if (!component.isLive_) continue;
        component.RunHook("OnTransformChanged", [&] { component.OnTransformChanged(change); });
    }
}

void SceneObject::UpdateActivity() {
    const auto* parent = transform_->parent();
    auto& affected = World::Get().affected_;
    const auto first = affected.size();
    MarkActivity(!parent || parent->sceneObject().isActiveInHierarchy_, affected);
    RunActivityHooks(affected, first);
}

void SceneObject::MarkActivity(bool isParentActive, std::vector<Component*>& affected) {
    const bool isNowActive = isParentActive && isActive_ && !isDestroyed();
    // What lies below derives from this result, so an unchanged object ends the descent.
    if (isNowActive == isActiveInHierarchy_) return;
    isActiveInHierarchy_ = isNowActive;
    for (const auto& component : components_) affected.push_back(component.get());
    for (auto* child : transform_->children())
        child->sceneObject().MarkActivity(isNowActive, affected);
}

void SceneObject::RunActivityHooks(std::vector<Component*>& affected, std::size_t first) {
    // A hook may activate other objects, which stack their components behind these.
    const auto end = affected.size();
    // Two passes, so that OnCreated has run on the whole branch before the first OnEnabled, which
    // may then rely on its neighbours.
    for (auto i = first; i < end; ++i) affected[i]->RunCreated();
    for (auto i = first; i < end; ++i) affected[i]->UpdateLiveness();
    affected.resize(first);
}

void SceneObject::SetRescue(Action<> rescue) {
    World::Get().SetRescue(*this, std::move(rescue));
}

void SceneObject::TearDown() {
    // What was lent to the branch leaves before anything is marked, and may destroy this.
    World::Get().Rescue(*this);
    if (isDestroyed_) return;
    // Marked first, so that no hook can change the branch while it is being taken apart.
    MarkDestroyed();
    // Marked objects count as inactive, so this runs OnDisabled on the live components of the
    // whole branch before the first OnDestroyed.
    UpdateActivity();
    DestroyComponents();
    // A hook may have destroyed an object above, and this branch with it.
    if (transform_->isDestroyed()) return;
    auto* const parent = transform_->Unlink();
    Bury();
    if (parent) parent->sceneObject().Notify(TransformChange::Children);
}

void SceneObject::MarkDestroyed() {
    isDestroyed_ = true;
    for (auto* child : transform_->children()) child->sceneObject().MarkDestroyed();
}

void SceneObject::DestroyComponents() {
    // The vector holds still during this loop: on a destroyed object, TearDown returns before
    // Detach, and Attach raises an error.
    for (const auto& component : components_) {
        // A hook may already have destroyed a component that comes later.
        if (!component->isDestroyed()) component->TearDown();
    }
    for (auto* child : transform_->children()) child->sceneObject().DestroyComponents();
}

void SceneObject::Bury() {
    for (auto* child : transform_->children()) child->sceneObject().Bury();
    for (const auto& component : components_) component->Expire();
    // TearDown reads this flag after the hooks, to learn whether the branch was buried in the
    // meantime.
    transform_->isDestroyed_ = true;
    transform_->Expire();
    Expire();
    // Comes last, since it gives this object itself away.
    World::Get().Bury(std::unique_ptr<Object>(this));
}

}  // namespace Orvane
