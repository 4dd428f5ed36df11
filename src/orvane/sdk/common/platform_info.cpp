#include "orvane/sdk/common/platform_info.h"

#include "orvane/base/json/json.h"

namespace SDK {

PlatformInfo PlatformInfoAndroid::GetInfo() {
    if (!plugin_.isBound()) plugin_.Bind();
    const auto json = plugin_.CallForText("getInfo");
    if (!json) throw Orvane::PluginError("The plug-in's getInfo answered null");
    return Orvane::Json::Read<PlatformInfo>(*json);
}

}  // namespace SDK
