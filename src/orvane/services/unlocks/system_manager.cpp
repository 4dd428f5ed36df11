#include "orvane/services/unlocks/system_manager.h"

#include "orvane/base/lifetime/immortal.h"

namespace Orvane::SystemManager {
namespace {

struct Registry {
    Systems systemUnlockers;
    Event<ISystemUnlocker&> onSystemUnlock;
};

[[maybe_unused]] const auto seam = Core::ManagerSeams::Get().addSystemUnlocker = AddSystemUnlocker;

}  // namespace

void AddSystemUnlocker(ISystemUnlocker& unlocker) {
    auto& known = Immortal<Registry>().systemUnlockers[FullNameOf(typeid(unlocker))];
    if (!known.isSet()) known = unlocker;
}

Systems GetUnlockedSystems() {
    Systems unlocked;
    for (const auto& [name, system] : Immortal<Registry>().systemUnlockers) {
        if (system && system->isUnlocked()) unlocked.Add(name, system);
    }
    return unlocked;
}

Routine TryUnlockSystems() {
    const auto known = Immortal<Registry>().systemUnlockers;
    for (const auto& [name, system] : known) {
        // Each try runs apart, so that a system that goes while it unlocks ends its own try and
        // not those of the systems after it.
        if (system && !system->isUnlocked()) co_yield Scheduler::Start(system->TryUnlock());
    }
}

Event<ISystemUnlocker&>& onSystemUnlock() {
    return Immortal<Registry>().onSystemUnlock;
}

}  // namespace Orvane::SystemManager
