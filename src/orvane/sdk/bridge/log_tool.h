#pragma once

#include <string_view>

/// The SDK's log, which the plug-in switches on or off.
namespace SDK::LogTool {

/// Asks the common service once, at first use, which must come after SDKManager::Init.
bool isLog();

void D(std::string_view text);

}  // namespace SDK::LogTool
