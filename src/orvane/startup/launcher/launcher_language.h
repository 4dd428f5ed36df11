#pragma once

#include "orvane/core/device/language_type.h"

namespace Orvane {

/// The language of the launcher's own texts, which show before any content is loaded: that of the
/// preference "Localization", or else the device's. The first call on a device stores its answer.
LanguageType LauncherLanguage();

}  // namespace Orvane
