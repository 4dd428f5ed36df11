#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

/// What `orvane_add_module` writes into a module, where it can be read without running anything.
struct ModuleStamp {
    std::string frameworkVersion;
    std::string assembly;
    /// The processor that the library was built for, as its ELF header names it.
    std::uint16_t machine = 0;

    /// Raises a FormatError for bytes that are not a whole, stamped library.
    static ModuleStamp Read(std::string_view library);

    /// The version of the running framework.
    static std::string_view HostVersion();
    /// The processor that the running framework was built for.
    static std::uint16_t HostMachine();
    /// As in "arm64"; a number that is not known here is given as such.
    static std::string MachineName(std::uint16_t machine);
};

}  // namespace Orvane
