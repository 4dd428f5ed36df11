#pragma once

#include <string>

#include "orvane/base/text/strings.h"
#include "orvane/core/device/language_type.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/screen.h"

/// Read anew each time.
namespace Orvane::DeviceInfo {

inline int Width() {
    return Screen::width();
}
inline int Height() {
    return Screen::height();
}
/// Width over height.
inline float AspectRatio() {
    return Screen::size().x / Screen::size().y;
}

/// In lower case.
inline std::string DeviceModel() {
    return Strings::ToLower(Strings::Trim(Application::host().deviceModel));
}

/// The same on every device, whatever its system language.
inline LanguageType GetDeviceLan() {
    return LanguageType::zh;
}

}  // namespace Orvane::DeviceInfo
