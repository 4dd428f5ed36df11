#include "orvane/sdk/http/redaction.h"

#include <re2/re2.h>

#include "orvane/base/json/json.h"

namespace SDK::Redaction {
namespace {

using namespace Orvane;

const std::string mask = "***";
const std::string credentialName = "(?i:authorization|cookie|token|secret|key|password)";
const std::string secretMember = "(?i:token|secret|password|purchaseToken)";

Value Masked(const Value& data) {
    static const RE2 isSecret(secretMember);
    if (const auto* members = data.TryAs<ValueMap>()) {
        auto copy = *members;
        for (auto& [name, value] : copy) {
            value = RE2::FullMatch(name, isSecret) ? Value(mask) : Masked(value);
        }
        return copy;
    }
    if (const auto* items = data.TryAs<Values>()) {
        auto copy = *items;
        for (auto& item : copy) item = Masked(item);
        return copy;
    }
    return data;
}

}  // namespace

std::string Header(std::string_view name, std::string_view value) {
    static const RE2 isCredential(credentialName);
    return RE2::PartialMatch(std::string(name), isCredential) ? mask : std::string(value);
}

std::string Address(std::string_view url) {
    static const RE2 password("^([^/]*//[^/?#:]*:)[^/?#]*@");
    static const RE2 pair("([?&][^=&]*" + credentialName + "[^=&]*=)[^&]*");
    std::string text(url);
    RE2::Replace(&text, password, "\\1" + mask + "@");
    RE2::GlobalReplace(&text, pair, "\\1" + mask);
    return text;
}

std::string Json(std::string_view text) {
    try {
        const auto data = Orvane::Json::Parse(text);
        const auto masked = Masked(data);
        return masked == data ? std::string(text) : Orvane::Json::Dump(masked);
    } catch (const FormatError&) {
        // Broken JSON still holds its secrets: everything from the first one on is hidden.
        static const RE2 fromSecret("(\"" + secretMember + "\"\\s*:)\\C*");
        std::string cut(text);
        RE2::Replace(&cut, fromSecret, "\\1" + mask);
        return cut;
    }
}

}  // namespace SDK::Redaction
