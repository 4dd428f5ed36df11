#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orvane/base/reflection/reflect.h"
#include "orvane/engine/web/web.h"

/// The SDK's own small HTTP client. Usable from any thread, once SDKManager::Init has run.
///
/// `suc` gets the body of a 2xx answer and `fail` gets {"code":502,"msg":502} for anything else,
/// both on the main thread. A request that cannot be built calls `fail` at once, with
/// {"code":408,"msg":408}. `timeOut` is in milliseconds. Credentials never reach the log.
namespace SDK::HtmlHelper {

using Callback = Orvane::Action<std::string>;
using Headers = Orvane::OrderedMap<std::string, std::string>;

/// `param` becomes the query, percent-encoded. Both tables must be given, if only as empty ones.
void Get(const std::string& url, const Callback& suc, const Callback& fail,
         const std::optional<Headers>& header, const std::optional<Orvane::ValueMap>& param,
         int timeOut);

/// The texts, flags and 32- and 64-bit integers of `param` become a JSON object; the rest is left
/// out.
void PostBody(const std::string& url, const Callback& suc, const Callback& fail,
              const std::optional<Headers>& header, const std::optional<Orvane::ValueMap>& param,
              int timeOut);

/// Sends a request that is ready, and returns at once.
std::shared_ptr<Orvane::WebTransfer> GetTask(Orvane::WebRequest request, Callback suc,
                                             Callback fail);

}  // namespace SDK::HtmlHelper
