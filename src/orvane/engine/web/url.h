#pragma once

#include <string>
#include <string_view>

namespace Orvane::Url {

/// Percent-encodes everything but letters, digits and "-._~": for a query's key or value, or one
/// element of a path.
std::string Escape(std::string_view text);

/// The file:// address of a path, by which a web request reads that file.
std::string OfFile(std::string_view path);

/// The address as it is sent, with spaces and bytes beyond ASCII encoded. Raises an ArgumentError
/// unless it is a well-formed http, https or file address.
std::string Normalize(const std::string& url);

}  // namespace Orvane::Url
