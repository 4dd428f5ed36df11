#pragma once

#include <span>
#include <string_view>

#include "orvane/core/events/signature.h"
#include "orvane/engine/routines/workers.h"

namespace Orvane::EventKit {

/// The event bus whose listeners run on worker threads, side by side and in no order, while the
/// sender goes on. Keys and signatures are as those of EventCenter.
///
/// Call it on the main thread. A listener must not touch the scene; bind it to a shared object,
/// which then lives for the length of the call.
class AsyncEventCenter {
public:
    /// Raises an ArgumentError when the key has listeners of another signature.
    static void AddListener(NameKey type, NameKey id, const AnyListener& callBack);

    /// Takes out the first equal listener. Raises an ArgumentError for an unknown key too.
    static void RemoveListener(NameKey type, NameKey id, const AnyListener& callBack);

    /// True when it started a listener. Each gets its own copy of the arguments, and its error is
    /// logged.
    static bool SendEvent(NameKey type, NameKey id, const auto&... args) {
        bool hasStarted = false;
        for (const auto& listener : Find(type.view(), id.view())) {
            TypedListeners one;
            one.Add(listener);
            if (!one.Fits(args...)) continue;
            Workers::Post([one, ... copies = Sent<std::remove_cvref_t<decltype(args)>>(args)] {
                one.Send(copies...);
            });
            hasStarted = true;
        }
        return hasStarted;
    }

private:
    static std::span<const AnyListener> Find(std::string_view type, std::string_view id);
};

}  // namespace Orvane::EventKit
