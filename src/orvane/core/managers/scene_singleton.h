#pragma once

#include <string>

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/base/reflection/type_name.h"
#include "orvane/core/managers/async_process.h"
#include "orvane/core/managers/manager_slot.h"
#include "orvane/engine/scene/scene_object.h"

namespace Orvane::Core {

/// Base of a manager that is a component on an object that survives scene loads.
template <class T>
class SceneSingleton : public Component {
public:
    /// Made on first use, which must be on the main thread: from the template "<T>.prefab" when the
    /// asset map knows it, otherwise bare. It is never made again: once its object is destroyed the
    /// handle is dead. A template that fails raises an error, and the next call tries again.
    static Handle<T> Instance() {
        auto& slot = ManagerSlot::Of<SceneSingleton>();
        if (const auto* made = slot.instance.load(std::memory_order_acquire)) {
            return *static_cast<const Handle<T>*>(made);
        }
        return MakeInstance(slot);
    }

    /// Leaves the process as it is: a manager that takes part in the handshake overrides this.
    virtual AsyncProcess Init(AsyncProcess process) { return process; }
    virtual Routine Init() { co_yield nextFrame; }
    /// Runs when the app quits, and again when the object is destroyed.
    virtual void Dispose() {}

protected:
    SceneSingleton() { newest().component = this; }

    void OnQuit() override { Dispose(); }
    void OnDestroyed() override { Dispose(); }

private:
    /// The newest T: while Instance is at work, the one that it is making. The hooks of that object
    /// run before Instance returns, and may already ask for it.
    struct Newest {
        Handle<SceneSingleton> component;
        bool isBeingMade = false;
    };
    static Newest& newest() {
        return ManagerSlot::Of<Newest>().template GetOrMake<Newest>([] { return new Newest; });
    }

    static Handle<T> MakeInstance(ManagerSlot& slot) {
        std::scoped_lock lock(slot.mutex);
        if (newest().isBeingMade) return static_cast<T*>(newest().component.get());
        return slot.GetOrMake<Handle<T>>([] {
            newest() = {.isBeingMade = true};
            const OnScopeExit whenDone([] { newest().isBeingMade = false; });
            return new Handle<T>(MakeObject());
        });
    }

    static T& MakeObject() {
        const auto key = ShortNameOf(typeid(T)) + ".prefab";
        const auto load = ManagerSeams::Get().loadTemplate;
        auto* copy = load ? load(key) : nullptr;
        auto* manager =
            copy ? copy->GetComponent<T>() : &SceneObject::Create(key).AddComponent<T>();
        if (!manager) {
            Destroy(copy);
            throw MissingKeyError(
                Format("The template {0} lacks its {1}", key, FullNameOf(typeid(T))));
        }
        ManagerSeams::RegisterIfUnlocker(*manager);
        manager->sceneObject().KeepAcrossScenes();
        return *manager;
    }
};

}  // namespace Orvane::Core
