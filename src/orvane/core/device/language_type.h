#pragma once

#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

/// A value's name is its key in the table of texts.
enum class LanguageType { zh, en, ja, ko, es, zh_Tw };
ORVANE_DESCRIBE_ENUM(LanguageType, zh, en, ja, ko, es, zh_Tw)

}  // namespace Orvane
