#pragma once

#include <string>
#include <string_view>

/// Puts "***" in place of credentials, for the log. A header, query or form key, or JSON member
/// holds one when its name contains authorization, cookie, token, secret, key, password, passwd,
/// pwd or receipt, in any case, as in "access_token" or "userPassword".
namespace SDK::Redaction {

std::string Header(std::string_view name, std::string_view value);

/// Hides a user and password before the host, and the credentials of the query and fragment.
std::string Address(std::string_view url);

/// Hides the credential members at any depth, also in a text member that holds JSON; in broken
/// JSON, everything from the first on; in a text that has the form of a query, their values.
std::string Json(std::string_view text);

}  // namespace SDK::Redaction
