#pragma once

#include <optional>
#include <string>

#include "orvane/engine/routines/task.h"

/// The files that ship inside the app. A path begins with the host's built-in folder.
namespace Orvane::BuiltIn {

/// True on Android, where they are not files of the file system.
bool NeedsWebRequest();

/// The address by which a web request reads one.
std::string UrlOf(const std::string& path);

/// Fails with an IoError. Done at once unless it needs a web request. Main thread only.
Task<std::string> Read(std::string path);

/// Blocks the calling thread, which may be any.
std::optional<std::string> ReadIfExists(const std::string& path);

}  // namespace Orvane::BuiltIn
