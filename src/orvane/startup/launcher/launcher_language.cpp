/*
 * Reads the launcher's language from a stored enum name, which it first seeds from the device if
 * missing.
 */
#include "orvane/startup/launcher/launcher_language.h"

#include "orvane/core/device/device_info.h"
#include "orvane/engine/storage/preferences.h"

namespace Orvane {

LanguageType LauncherLanguage() {
    constexpr auto key = "Localization";
    const auto ofDevice = DeviceInfo::GetDeviceLan();
    if (!Preferences::HasKey(key)) Preferences::SetString(key, EnumName(ofDevice));
    // A stored name that matches no LanguageType yields the device's language.
    return EnumFromName<LanguageType>(Preferences::GetString(key)).value_or(ofDevice);
}

}  // namespace Orvane
