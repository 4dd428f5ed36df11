#pragma once

#include <string>

#include "orvane/base/reflection/reflect.h"
#include "orvane/sdk/bridge/service.h"

namespace SDK {

struct PlatformInfo {
    std::string deviceId;

    ORVANE_DESCRIBE(PlatformInfo, (), (deviceId));
};

class PlatformInfoBase : public Service {
public:
    virtual PlatformInfo GetInfo() { return {}; }
};

/// Binds its plug-in object at first use, and asks it anew every time.
class PlatformInfoAndroid : public PlatformInfoBase {
public:
    PlatformInfo GetInfo() override;

private:
    PluginLink plugin_{"veltrane.platform.PlatformManager"};
};

}  // namespace SDK
