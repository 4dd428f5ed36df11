#pragma once

#include <string>

#include "orvane/core/managers/scene_singleton.h"
#include "orvane/core/managers/singleton.h"

namespace Orvane {

/// The game systems that can be locked, one per class, in the order of their first use.
/// Main thread only.
namespace SystemManager {

/// By the full name of the system's class.
using Systems = OrderedMap<std::string, Handle<ISystemUnlocker>>;

/// The manager bases call it. A class that is known keeps its first system.
void AddSystemUnlocker(ISystemUnlocker& unlocker);

Systems GetUnlockedSystems();

/// Lets each locked system that is known when it starts try to unlock, one after another. A system
/// that goes while it tries, or whose try raises, ends its own try only; the error is logged.
Routine TryUnlockSystems();

/// Raised when a system unlocks through TryUnlock; not for one that is open from the start.
Event<ISystemUnlocker&>& onSystemUnlock();

}  // namespace SystemManager

/// What the two lockable bases add to their manager base.
template <class Base>
class SystemLockable : public Base, public ISystemUnlocker {
public:
    using Base::Init;

    bool isUnlocked() const override { return isUnlocked_; }

    /// A system whose condition does not hold yet completes at once, without being initialised.
    Core::AsyncProcess Init(Core::AsyncProcess process) override {
        isUnlocked_ = IsUnlockConditionValid();
        process.SetCompelete(!isUnlocked_);
        if (isUnlocked_) Scheduler::Start(InitUnlocked(process));
        return process;
    }

    Routine TryUnlock() override {
        if (isUnlocked_ || isUnlocking_ || !IsUnlockConditionValid()) co_return;
        // A second try while OnInit runs must not initialise the system again.
        isUnlocking_ = true;
        const OnScopeExit whenOver([self = Handle(this)] {
            if (self) self->isUnlocking_ = false;
        });
        co_yield OnInit();
        isUnlocked_ = true;
        co_yield OnInitComplete();
        SystemManager::onSystemUnlock()(*this);
    }

protected:
    virtual Routine OnInit() = 0;
    virtual Routine OnInitComplete() = 0;

private:
    Routine InitUnlocked(Core::AsyncProcess process) {
        co_yield OnInit();
        co_yield OnInitComplete();
        process.SetCompelete(true);
    }

    bool isUnlocked_ = false;
    bool isUnlocking_ = false;
};

template <class T>
class SystemLockableSingleton : public SystemLockable<Core::Singleton<T>> {};

template <class T>
class SystemLockableSceneSingleton : public SystemLockable<Core::SceneSingleton<T>> {};

}  // namespace Orvane
