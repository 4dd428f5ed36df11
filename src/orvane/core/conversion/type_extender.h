#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/base/json/json.h"
#include "orvane/base/text/format.h"
#include "orvane/base/time/date_time.h"

namespace Orvane::Core {

/// Conversions and copies, usable from any thread.
namespace TypeExtender {

namespace Detail {
template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

int Narrow(double whole);
bool TextToBool(std::string_view text);
std::int64_t TextToEnum(const TypeInfo& enumeration, std::string_view text);
std::int64_t ValueToEnum(const TypeInfo& enumeration, const Value& value);
ObjectRef CopyFields(const ObjectRef& original);
}  // namespace Detail

// These read a text, or the text form of a Value or of anything else, and never fail: what is null
// or unreadable gives 0, or the smallest date. So a Value of 2.5 is 0 as a whole number.

int ToInt(const FormatArg& value);
/// 0 also outside the 16-bit range.
int ToShort(const FormatArg& value);
std::int64_t ToLong(const FormatArg& value);
float ToFloat(const FormatArg& value);
double ToDouble(const FormatArg& value);
DateTime ToDateTime(const FormatArg& value);
std::vector<int> ToIntArray(const Values& values);
std::vector<int> ToIntList(const Values& values);
std::vector<float> ToFloatArray(const Values& values);

/// True only for "True" in any letter case.
bool ToBool(const Value& value);
/// A plain text may also be "1".
bool ToBool(const Detail::Text auto& text) {
    return Detail::TextToBool(text);
}

/// Text is its UTF-8 bytes.
std::string ToBytes(std::string_view text);
/// Bytes that are no UTF-8 become U+FFFD.
std::string ToStringFromBytes(std::string_view bytes);

// Whole numbers from fractions. Outside the 32-bit range they raise an OverflowError.

/// A float is cut towards zero; a double is rounded, halves to the even neighbour.
template <std::floating_point T>
int ToInt(T value) {
    return Detail::Narrow(std::same_as<T, float> ? std::trunc(value) : std::nearbyint(value));
}
int ToIntUp(float value);
int ToIntDown(float value);

// Enumerations.

template <class Enum>
    requires std::is_enum_v<Enum>
int ToInt(Enum value) {
    return static_cast<int>(value);
}

std::vector<std::string> ToStrArray(const std::ranges::input_range auto& enumValues) {
    std::vector<std::string> names;
    for (const auto value : enumValues) names.push_back(EnumName(value));
    return names;
}

/// From a number, or from names between commas in any letter case. Anything else is logged and
/// gives the value 0.
template <class Enum>
Enum ToEnum(const Detail::Text auto& text) {
    return static_cast<Enum>(Detail::TextToEnum(TypeOf<Enum>(), text));
}

/// From a text in its exact case (else an ArgumentError), or from a number or an enumerator with
/// the same underlying type (else a CastError). Null raises a NullError.
template <class Enum>
Enum ToEnum(const Value& value) {
    return static_cast<Enum>(Detail::ValueToEnum(TypeOf<Enum>(), value));
}

// Copies of described objects. A type that is not described raises a FormatError.

/// The whole graph with its types, for ToObject; empty for null. Not a format for storing.
std::string ToBuffer(const Value& object);

/// T is the type that was written, or a shared pointer to a base of it; any other raises a
/// CastError. No bytes give T's empty value.
template <class T>
T ToObject(std::string_view buffer) {
    if (buffer.empty()) return {};
    return Json::Read<Value>(buffer, {.mode = DataMode::Graph}).As<T>();
}

/// Objects with several holders have as many in the copy.
template <class T>
T DeepCopy(const T& object) {
    return FromData<T>(ToData(object, DataMode::Graph), {.mode = DataMode::Graph});
}

template <class T>
T DeepCopyByReflect(const T& value) {
    return value;
}

/// A new object of the same class with the same fields: what they point to is shared.
template <class T>
std::shared_ptr<T> DeepCopyByReflect(const std::shared_ptr<T>& object) {
    if (!object) return nullptr;
    return Detail::CopyFields(Reflect(*object)).template Share<T>();
}

}  // namespace TypeExtender

namespace BoolExtender {

constexpr int ToInt(bool flag) {
    return flag ? 1 : 0;
}

}  // namespace BoolExtender
}  // namespace Orvane::Core
