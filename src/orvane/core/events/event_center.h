#pragma once

#include <string_view>

#include "orvane/core/events/signature.h"

namespace Orvane::EventKit {

/// The process-wide, synchronous event bus. An event is addressed by a type and an id, each a text
/// or an enumerator that stands for its name.
///
///     EventCenter::AddListener("Shop", "Bought", {this, &Wallet::OnBought});
///     EventCenter::SendEvent("Shop", "Bought", itemId, 3);
///
/// A listener that is bound to an object leaves with it. Main thread only.
class EventCenter {
public:
    /// Raises an ArgumentError when the key has listeners of another signature.
    static void AddListener(NameKey type, NameKey id, const AnyListener& callBack);

    /// Takes out the equal listener that was added last; raises as AddListener does.
    static void RemoveListener(NameKey type, NameKey id, const AnyListener& callBack);

    /// Calls, in the order added, the listeners present when the send began; an error in one ends
    /// the send. False when there are none or the arguments do not fit: each must have its
    /// parameter's type, or be a pointer or handle to a class derived from the parameter's.
    static bool SendEvent(NameKey type, NameKey id, const auto&... args) {
        const auto* listeners = Find(type.view(), id.view());
        return listeners && listeners->Send(args...);
    }

private:
    static const TypedListeners* Find(std::string_view type, std::string_view id);
};

/// The framework's own events.
namespace OvEventType {
inline constexpr std::string_view Common = "EventType_Common";
}

namespace OvEventID {
/// With a VibrationsType.
inline constexpr std::string_view Vibrations = "EventID_Vibrations";
/// With true when a guide step pauses the game, and with false when it ends.
inline constexpr std::string_view GuidePause = "EventID_GuidePause";
/// With the new LanguageType.
inline constexpr std::string_view SwitchLanguage = "EventID_SwitchLanguage";
/// When a request is refused for lack of a network.
inline constexpr std::string_view NetException = "EventID_NetException";
}  // namespace OvEventID

}  // namespace Orvane::EventKit
