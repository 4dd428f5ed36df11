#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace Orvane::Testing {

/// Runs outside tools in the folder. True when the command succeeded.
[[nodiscard]] inline bool Shell(const TempFolder& folder, const std::string& command) {
    return std::system(("cd '" + folder.path() + "' && " + command).c_str()) == 0;
}

}  // namespace Orvane::Testing
