#include "orvane/sdk/http/redaction.h"

#include <optional>

#include <re2/re2.h>

#include "orvane/base/json/json.h"
#include "orvane/engine/web/url.h"

namespace SDK::Redaction {
namespace {

using namespace Orvane;

const std::string mask = "***";
/// One rule for headers, query keys and JSON members: a name that holds one of these words.
const std::string credentialName = "(?i:" + std::string(Url::credentialWords) + ")";
/// The key of a query's or a form's pair that holds one, with its "=".
const std::string credentialKey = "[^=&#]*" + credentialName + "[^=&#]*=";

bool IsCredential(const std::string& name) {
    static const RE2 isCredential(credentialName);
    return RE2::PartialMatch(name, isCredential);
}

Value Masked(const Value& data);

/// Nothing for a text that is no JSON.
std::optional<std::string> MaskedJson(std::string_view text) {
    try {
        const auto data = Orvane::Json::Parse(text);
        const auto masked = Masked(data);
        return masked == data ? std::string(text) : Orvane::Json::Dump(masked);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

Value Masked(const Value& data) {
    // A receipt often carries JSON of its own as a text: {"receipt":"{\"purchaseToken\":...}"}.
    if (const auto* text = data.TryAs<std::string>(); text && text->starts_with('{')) {
        return MaskedJson(*text).value_or(*text);
    }
    if (const auto* members = data.TryAs<ValueMap>()) {
        auto copy = *members;
        for (auto& [name, value] : copy) value = IsCredential(name) ? Value(mask) : Masked(value);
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
    return IsCredential(std::string(name)) ? mask : std::string(value);
}

std::string Address(std::string_view url) {
    return Url::WithoutCredentials(url);
}

std::string Json(std::string_view text) {
    if (auto masked = MaskedJson(text)) return std::move(*masked);
    // Broken JSON still holds its secrets: everything from the first one on is hidden.
    static const RE2 fromSecret("(\"[^\"]*" + credentialName + "[^\"]*\"\\s*:)\\C*");
    // And an answer in the form of a query, as some token services give.
    static const RE2 formPair("((?:^|&)" + credentialKey + ")[^&]*");
    std::string cut(text);
    RE2::Replace(&cut, fromSecret, "\\1" + mask);
    RE2::GlobalReplace(&cut, formPair, "\\1" + mask);
    return cut;
}

}  // namespace SDK::Redaction
