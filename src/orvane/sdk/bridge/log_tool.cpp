#include "orvane/sdk/bridge/log_tool.h"

#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"
#include "orvane/sdk/sdk_manager.h"

namespace SDK::LogTool {

bool isLog() {
    static const bool isOn = SDKManager::MyCommonSDK()->IsLog();
    return isOn;
}

void D(std::string_view text) {
    if (isLog()) Orvane::Log::Info(Orvane::Format("Orvane ===> SDK: {0}", text));
}

}  // namespace SDK::LogTool
