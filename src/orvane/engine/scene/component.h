#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/lifetime/event.h"
#include "orvane/base/reflection/registry.h"
#include "orvane/engine/routines/scheduler.h"
#include "orvane/engine/scene/object.h"

namespace Orvane {

class Component;
class SceneObject;
class Transform;

enum class TransformChange {
    /// The world pose, through this transform or one above it. Told once, until it is read again.
    Pose,
    /// The size or pivot of a rectangle transform.
    Rect,
    /// The parent or the place among the siblings, of this transform or one above it.
    Parent,
    /// The direct children: one came, went, changed its place, or was shown or hidden.
    Children,
    /// The size or pivot of a direct child's rectangle.
    ChildRect,
};

/// A class of components that templates can name.
struct ComponentType {
    const TypeInfo* type;
    std::unique_ptr<Component> (*create)();

    /// By full name, or by short name where only one class has it. Raises a MissingKeyError.
    static const ComponentType& Named(std::string_view name);
    /// Raises a MissingKeyError for a class that is not registered.
    static const ComponentType& Of(const TypeInfo& type);
    static void Add(ComponentType entry);
};

/// A piece of behaviour or data on a scene object, which owns it. It pays only for the hooks that
/// it overrides; an error that escapes one is logged, and the frame goes on.
///
/// To use one in templates, list its fields with ORVANE_DESCRIBE and add ORVANE_REGISTER.
/// The constructor cannot reach the scene object yet: OnCreated can. Include "scene_object.h".
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;
    /// The scene object's.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between OnEnabled and OnDisabled.
    bool isLive() const { return isLive_; }

    /// As those of SceneObject.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParents() const;

    /// Starts a routine that ends when this component is destroyed. Disabling does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// For whoever has written described fields of a component that is already in the scene, as an
    /// animation does. Override it to bring derived state up to date.
    virtual void OnFieldsWritten() {}

    /// Raises an error that names a described field whose value it cannot work with. A template
    /// asks each component once its fields are read, so that content at fault is refused then: the
    /// component is in no scene, and holds the fields that are members, not properties.
    virtual void CheckFields() const {}

    template <class T>
    static std::unique_ptr<T> Make(auto&&... args) {
        std::unique_ptr<T> component(Access::New<T>(std::forward<decltype(args)>(args)...));
        static_cast<Component&>(*component).hooks_ = HooksOf<T>();
        return component;
    }

    template <class T>
    static void OnRegister() {
        ComponentType::Add(
            {&TypeOf<T>(), []() -> std::unique_ptr<Component> { return Make<T>(); }});
    }

protected:
    Component() = default;

    /// Once, when the object is first active, with the template's fields set and the whole copy
    /// built.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first OnFrame.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFocusChanged(bool hasFocus) {}
    virtual void OnPauseChanged(bool isPaused) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    /// Also for a component whose object was never active, and which so missed OnCreated.
    virtual void OnDestroyed() {}
    /// While live. The hierarchy is in mid-change: take note, and act later.
    virtual void OnTransformChanged(TransformChange change) {}

private:
    friend class SceneObject;
    friend class World;

    /// Those before `Start` have a list in the World.
    enum Hook : std::uint8_t { PhysicsStep, Frame, LateFrame, Start, TransformChanged };

    /// A hook that T overrides has another class in its pointer type, or cannot be named from here.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Inherited = void (Component::*)();
        using Notice = void (Component::*)(TransformChange);
        // clang-format off
        return !requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } << PhysicsStep |
               !requires { { &T::OnFrame } -> std::same_as<Inherited>; } << Frame |
               !requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } << LateFrame |
               !requires { { &T::OnStarted } -> std::same_as<Inherited>; } << Start |
               !requires { { &T::OnTransformChanged } -> std::same_as<Notice>; } << TransformChanged;
        // clang-format on
    }

    bool Has(Hook hook) const { return (hooks_ >> hook & 1) != 0; }
    void RunCreated();
    /// Runs OnEnabled or OnDisabled when the state asks for it.
    void UpdateLiveness();
    void TearDown() override;

    void RunHook(std::string_view hookName, const auto& hook) {
        try {
            hook();
        } catch (...) {
            ReportEscaped(hookName);
        }
    }
    void ReportEscaped(std::string_view hookName) const;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool isCreated_ = false;
    bool isLive_ = false;
    bool isStarted_ = false;
    bool isListed_ = false;
    std::uint8_t hooks_ = 0;
    std::array<std::uint32_t, Start> listPlaces_{};

    ORVANE_DESCRIBE(Component, (), (enabled_));
};

}  // namespace Orvane
