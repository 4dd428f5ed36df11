#pragma once

#include <cstddef>
#include <string>

namespace Orvane {

/// Unpredictable, for keys, salts and identifiers. Usable from any thread.
std::string RandomBytes(std::size_t count);

}  // namespace Orvane
