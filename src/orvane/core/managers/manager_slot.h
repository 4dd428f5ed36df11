#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "orvane/core/managers/system_unlocker.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Core {

/// What the manager bases need of the layers above them, which fill these in as they load.
struct ManagerSeams {
    /// A copy of the template of that key; null when the asset map does not know the key. Raises an
    /// error when it does and the load fails.
    SceneObject* (*loadTemplate)(const std::string& key) = nullptr;
    void (*addSystemUnlocker)(ISystemUnlocker& unlocker) = nullptr;

    static ManagerSeams& Get();

    /// Does nothing unless `manager` is an ISystemUnlocker.
    static void RegisterIfUnlocker(Tracked& manager);
};

/// Where a process-wide instance is kept. Slots live in the library, not in statics of the
/// templates, of which a game module would have its own.
struct ManagerSlot {
    template <class Key>
    static ManagerSlot& Of() {
        static ManagerSlot& slot = Find(typeid(Key));
        return slot;
    }

    /// The instance, which `make` gives the first time. When that raises, the next call tries
    /// again.
    template <class T>
    T& GetOrMake(const auto& make) {
        if (auto* ready = instance.load(std::memory_order_acquire)) return *static_cast<T*>(ready);
        std::scoped_lock lock(mutex);
        if (!instance) instance.store(make(), std::memory_order_release);
        return *static_cast<T*>(instance.load());
    }

    std::recursive_mutex mutex;
    std::atomic<void*> instance = nullptr;

private:
    static ManagerSlot& Find(const std::type_info& key);
};

}  // namespace Orvane::Core
