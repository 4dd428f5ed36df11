#pragma once

#include <string>
#include <string_view>

#include "orvane/base/reflection/data_mapping.h"

/// JSON text to and from data: a tree of Values made of null, bool, int (or int64_t or uint64_t
/// where int is too small), double, string, Values and ValueMap. Usable from any thread.
namespace Orvane::Json {

enum class Layout { Compact, Indented };

/// Raises a FormatError that gives the place, also for nesting deeper than maxDataDepth.
Value Parse(std::string_view text);

/// Any value that ToData can write. Members keep their order.
std::string Dump(const Value& value, Layout layout = Layout::Compact);

/// Raises a FormatError when the text is no JSON or does not fit T.
template <class T>
T Read(std::string_view text, const ReadOptions& options = {}) {
    return FromData<T>(Parse(text), options);
}

template <class T>
std::string Write(const T& object, Layout layout = Layout::Compact) {
    return Dump(ToData(object), layout);
}

}  // namespace Orvane::Json
