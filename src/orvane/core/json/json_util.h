#pragma once

#include <string>
#include <string_view>

#include "orvane/base/json/json.h"

/// The framework's door to JSON. Members map by name and enumerations by number; the text is
/// compact. Usable from any thread.
namespace Orvane::Core::JsonUtil {

template <class T>
std::string ToJson(const T& object) {
    return Json::Write(object);
}

/// Members that the text lacks keep their defaults. Raises a FormatError when it is no JSON or
/// does not fit T.
template <class T>
T ToObject(std::string_view json) {
    return Json::Read<T>(json);
}

/// Text is UTF-8 already, so these bytes are what ToJson writes and ToObject reads.
template <class T>
std::string ToBytes(const T& object) {
    return ToJson(object);
}

}  // namespace Orvane::Core::JsonUtil
