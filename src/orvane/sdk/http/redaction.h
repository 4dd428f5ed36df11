#pragma once

#include <string>
#include <string_view>

/// Puts "***" in place of credentials, for the log.
namespace SDK::Redaction {

/// The value, unless the header is Authorization, a cookie, or named with token, secret or key.
std::string Header(std::string_view name, std::string_view value);

/// Hides a password before the host, and query values under the names that the other two hide.
std::string Address(std::string_view url);

/// Hides the members named token, secret, password and purchaseToken, at any depth.
std::string Json(std::string_view text);

}  // namespace SDK::Redaction
