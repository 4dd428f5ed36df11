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

/// The words of which the name of a header, a query's key or a data member that holds a credential
/// contains one, in any case, as "access_token" and "userPassword" do: a pattern's alternatives.
inline constexpr std::string_view credentialWords =
    "authorization|cookie|token|secret|key|password|passwd|pwd|receipt";

/// WithoutUserInfo, and "***" in place of the value of each credential of the query or fragment.
std::string WithoutCredentials(std::string_view url);

/// The address as it is sent, with spaces and bytes beyond ASCII encoded. Raises an ArgumentError
/// unless it is a well-formed http, https or file address.
std::string Normalize(const std::string& url);

}  // namespace Orvane::Url
