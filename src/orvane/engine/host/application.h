#pragma once

#include <string>
#include <string_view>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

enum class Platform { Android, IOS, WebGL, PC };
ORVANE_DESCRIBE_ENUM(Platform, Android, IOS, WebGL, PC)

enum class Reachability { None, Carrier, Lan };
ORVANE_DESCRIBE_ENUM(Reachability, None, Carrier, Lan)

/// What the program that runs the engine tells it about the device. Folders lack a final "/".
struct Host {
    Platform platform = Platform::PC;
    std::string deviceModel;
    /// The installed app, read-only.
    std::string appFolder = ".";
    /// The content that ships inside the app, read-only.
    std::string builtInFolder = "./BuiltIn";
    /// Writable, and kept across runs and updates.
    std::string persistentFolder = ".";

    Delegate<Reachability()> reachability = [] { return Reachability::Lan; };
    /// Opens a page in the system's browser.
    Action<std::string> openUrl;
};

/// The running app as a whole. Main thread only, but for reading host() once it is filled.
namespace Application {

/// The host fills it before the first frame.
Host& host();

inline Reachability reachability() {
    return host().reachability();
}

/// Asks the host to end the app after this frame.
void Quit();
bool isQuitting();

/// Logs why the app cannot go on. It keeps running, so that the player can read the reason on the
/// screen, and the host ends with a failure.
void ReportFailure(std::string_view reason);
bool hasFailed();
/// The first reason that was reported.
const std::string& failure();

/// For the host: tells the active components, when the state changes.
void SetFocus(bool hasFocus);
void SetPaused(bool isPaused);

}  // namespace Application
}  // namespace Orvane
