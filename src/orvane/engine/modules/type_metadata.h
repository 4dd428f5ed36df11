#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/reflection/reflect.h"

namespace Orvane {

enum class MetadataMode {
    /// Every type listed must be in the running program.
    Exact,
    /// The metadata may describe more than the running program holds.
    Superset,
};
ORVANE_DESCRIBE_ENUM(MetadataMode, Exact, Superset)

enum class MetadataResult { Ok, Unreadable, UnknownAssembly, UnknownType, AlreadyLoaded };
ORVANE_DESCRIBE_ENUM(MetadataResult, Ok, Unreadable, UnknownAssembly, UnknownType, AlreadyLoaded)

/// Supplementary metadata: the registered classes of one of the host's assemblies that a game
/// module counts on. Its file is this record as JSON. Main thread only.
struct TypeMetadata {
    std::string assembly;
    /// Full names.
    std::vector<std::string> types;
    ORVANE_DESCRIBE(TypeMetadata, (), (assembly, types));

    /// Checks a file against the running program, and records it when the answer is Ok.
    static MetadataResult Load(std::string_view bytes, MetadataMode mode);

    /// What was recorded for an assembly, or null.
    static const TypeMetadata* Find(std::string_view assembly);
};

}  // namespace Orvane
