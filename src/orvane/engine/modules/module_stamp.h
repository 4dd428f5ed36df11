#pragma once

#include <string>
#include <string_view>

namespace Orvane {

/// What `orvane_add_module` writes into a module, where it can be read without running anything.
struct ModuleStamp {
    std::string frameworkVersion;
    std::string assembly;

    /// Raises a FormatError for bytes that are not a whole, stamped library.
    static ModuleStamp Read(std::string_view library);

    /// The version of the running framework.
    static std::string_view HostVersion();
};

}  // namespace Orvane
