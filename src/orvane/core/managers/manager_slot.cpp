/*
 * Keeps the process-wide table of slots, keyed by the identity text of a type, and the hooks that
 * upper layers fill in.
 */
#include "orvane/core/managers/manager_slot.h"

#include <map>

#include "orvane/base/lifetime/immortal.h"
#include "orvane/base/reflection/type_name.h"

namespace Orvane::Core {
namespace {

struct Slots {
    std::mutex mutex;
    std::map<std::string, ManagerSlot> byIdentity;
};

}  // namespace

ManagerSeams& ManagerSeams::Get() {
    return Immortal<ManagerSeams>();
}

void ManagerSeams::RegisterIfUnlocker(Tracked& manager) {
    auto* unlocker = dynamic_cast<ISystemUnlocker*>(&manager);
    if (unlocker && Get().addSystemUnlocker) Get().addSystemUnlocker(*unlocker);
}

ManagerSlot& ManagerSlot::Find(const std::type_info& key) {
    auto& slots = Immortal<Slots>();
    std::scoped_lock lock(slots.mutex);
    // The first request makes an empty slot. Map nodes never move, so the reference stays good
    // after the lock is released.
    return slots.byIdentity[IdentityOf(key)];
}

}  // namespace Orvane::Core
