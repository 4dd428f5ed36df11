#pragma once

#include <string>

#include "orvane/engine/host/application.h"

/// What a desktop gives the Host.
namespace Orvane::Desktop {

/// Lan while any interface but the loopback is up and has an address.
Reachability DetectReachability();

/// Shows an http or https address in the browser. Anything else, which could start a program, is
/// refused with a line in the log.
void OpenWebPage(const std::string& url);

}  // namespace Orvane::Desktop
