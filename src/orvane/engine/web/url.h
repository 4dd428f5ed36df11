#pragma once

#include <string>
#include <string_view>

namespace Orvane::Url {

/// Percent-encodes everything but letters, digits and "-._~": for a query's key or value, or one
/// element of a path.
std::string Escape(std::string_view text);

/// The file:// address of a path, by which a web request reads that file.
std::string OfFile(std::string_view path);

/// The address for a log line or an error text, with "***" in place of a user and password. Of an
/// address that cannot be read, everything from the start of the host, or of the address, to the
/// last "@" is hidden, since its password may hold a "/", "?" or "#" as well.
std::string WithoutUserInfo(std::string_view url);

/// The address as it is sent, with spaces and bytes beyond ASCII encoded. Raises an ArgumentError
/// unless it is a well-formed http, https or file address.
std::string Normalize(const std::string& url);

}  // namespace Orvane::Url
