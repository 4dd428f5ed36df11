#pragma once

#include <memory>
#include <type_traits>

#include "orvane/base/reflection/reflect.h"
#include "orvane/base/reflection/type_name.h"
#include "orvane/core/managers/async_process.h"
#include "orvane/core/managers/manager_slot.h"
#include "orvane/engine/routines/routine.h"

namespace Orvane::Core {

/// Base of a manager that is a plain object. A class that overrides one Init and still wants the
/// other says `using Singleton::Init;`.
template <class T>
class Singleton : public Tracked {
public:
    /// Made on first use, from any thread, and never destroyed. T's constructor must not ask for
    /// it.
    static T& Instance() {
        return ManagerSlot::Of<Singleton>().template GetOrMake<T>([] {
            auto* made = Access::New<T>();
            ManagerSeams::RegisterIfUnlocker(*made);
            return made;
        });
    }

    /// Takes settings from `args` before Init.
    virtual T& Ready(const Values& args) { return static_cast<T&>(*this); }

    /// Leaves the process as it is: a manager that takes part in the handshake overrides this.
    virtual AsyncProcess Init(AsyncProcess process) { return process; }
    virtual Routine Init() { co_yield nextFrame; }
    virtual void Dispose() {}

    /// For the game's managers; the framework never sets it.
    bool isInited() const { return isInited_; }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;

    void SetIsInited(bool isInited) { isInited_ = isInited; }

private:
    bool isInited_ = false;
};

namespace SingletonCreator {

/// Makes a T whose constructor is not public, and which befriends Orvane::Access.
template <class T>
std::shared_ptr<T> CreateSingleton() {
    if constexpr (!std::is_default_constructible_v<T> && requires { Access::New<T>(); }) {
        return std::shared_ptr<T>(Access::New<T>());
    } else {
        throw InvalidOperationError("Non-Public Constructor() not found! in " +
                                    FullNameOf(typeid(T)));
    }
}

}  // namespace SingletonCreator

/// The one instance of a class that has no manager base. Usable from any thread.
template <class T>
class SingletonProperty {
public:
    static std::shared_ptr<T> Instance() {
        std::scoped_lock lock(slot().mutex);
        if (!held()) held() = SingletonCreator::CreateSingleton<T>();
        return held();
    }

    /// The next Instance is a fresh one; the old one lives on with those who hold it.
    static void Dispose() {
        // The end of the old one comes after the lock, since it may wait for a thread that asks
        // for the next.
        std::shared_ptr<T> old;
        std::scoped_lock lock(slot().mutex);
        old = std::move(held());
    }

private:
    static ManagerSlot& slot() { return ManagerSlot::Of<SingletonProperty>(); }
    static std::shared_ptr<T>& held() {
        return slot().template GetOrMake<std::shared_ptr<T>>([] { return new std::shared_ptr<T>; });
    }
};

}  // namespace Orvane::Core
