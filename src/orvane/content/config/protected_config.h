#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/base/lifetime/delegate.h"
#include "orvane/core/json/json_util.h"

namespace Orvane::Config {

namespace Detail {
void LoadProtectedText(std::string key, Action<std::string_view> parse, Action<> whenOver);
}

/// Loads a kit's protected configuration file by its asset key, holding no reference, and always
/// calls back: with null, and the reason in the engine's log under the key, when the file cannot be
/// read. `read` turns the JSON text into the record, and raises for one that is unfit.
template <class T>
void LoadProtectedConfig(
    std::string key, std::type_identity_t<Action<std::shared_ptr<T>>> callback,
    std::type_identity_t<Delegate<T(std::string_view)>> read = &Core::JsonUtil::ToObject<T>) {
    const auto config = std::make_shared<std::shared_ptr<T>>();
    Detail::LoadProtectedText(
        std::move(key),
        [config, read = std::move(read)](std::string_view json) {
            *config = std::make_shared<T>(read(json));
        },
        [config, callback = std::move(callback)] { callback(*config); });
}

}  // namespace Orvane::Config
