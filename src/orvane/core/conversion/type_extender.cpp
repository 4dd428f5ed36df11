#include "orvane/core/conversion/type_extender.h"

#include <limits>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/logging/log_util.h"

namespace Orvane::Core::TypeExtender {
namespace {

constexpr auto tag = "TypeExtender";

template <class T>
T NumberOrZero(const FormatArg& value) {
    return ParseNumber<T>(ToText(value)).value_or(0);
}

template <class T>
std::vector<T> NumbersOrZeros(const Values& values) {
    std::vector<T> numbers;
    numbers.reserve(values.size());
    for (const auto& value : values) numbers.push_back(NumberOrZero<T>(value));
    return numbers;
}

const Shape::Integer& ShapeOf(const TypeInfo& enumeration) {
    return std::get<Shape::Integer>(enumeration.shape);
}

std::optional<std::int64_t> FindIgnoringCase(std::span<const Enumerator> all,
                                             std::string_view name) {
    if (const auto exact = FindEnumValue(all, name)) return exact;
    for (const auto& enumerator : all) {
        if (Strings::EqualsIgnoringCase(enumerator.name, name)) return enumerator.value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ParseEnum(const Shape::Integer& shape, std::string_view text,
                                      decltype(FindEnumValue) find) {
    if (const auto number = ParseNumber<std::int64_t>(text)) {
        const bool fits = shape.Get(&*number) == *number;
        return fits ? number : std::nullopt;
    }
    std::int64_t combined = 0;
    for (const auto& name : Strings::Split(text, ',')) {
        const auto value = find(shape.enumerators, Strings::Trim(name));
        if (!value) return std::nullopt;
        combined |= *value;
    }
    return combined;
}

}  // namespace

int ToInt(const FormatArg& value) {
    return NumberOrZero<int>(value);
}

int ToShort(const FormatArg& value) {
    return NumberOrZero<std::int16_t>(value);
}

std::int64_t ToLong(const FormatArg& value) {
    return NumberOrZero<std::int64_t>(value);
}

float ToFloat(const FormatArg& value) {
    return NumberOrZero<float>(value);
}

double ToDouble(const FormatArg& value) {
    return NumberOrZero<double>(value);
}

DateTime ToDateTime(const FormatArg& value) {
    return DateTime::TryParse(ToText(value)).value_or(DateTime());
}

std::vector<int> ToIntArray(const Values& values) {
    return NumbersOrZeros<int>(values);
}

std::vector<int> ToIntList(const Values& values) {
    return ToIntArray(values);
}

std::vector<float> ToFloatArray(const Values& values) {
    return NumbersOrZeros<float>(values);
}

bool ToBool(const Value& value) {
    return ParseFlag(value.ToString()).value_or(false);
}

bool Detail::TextToBool(std::string_view text) {
    return text == "1" || ParseFlag(text).value_or(false);
}

std::string ToBytes(std::string_view text) {
    return std::string(text);
}

std::string ToStringFromBytes(std::string_view bytes) {
    return Utf8::Repaired(bytes);
}

int Detail::Narrow(double whole) {
    using Limits = std::numeric_limits<int>;
    if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<int>(whole);
    throw OverflowError(Format("{0} does not fit a 32-bit whole number", whole));
}

int ToIntUp(float value) {
    return Detail::Narrow(std::ceil(value));
}

int ToIntDown(float value) {
    return Detail::Narrow(std::floor(value));
}

std::int64_t Detail::TextToEnum(const TypeInfo& enumeration, std::string_view text) {
    if (const auto value = ParseEnum(ShapeOf(enumeration), text, FindIgnoringCase)) return *value;
    LogUtil::LogErrorFormat(tag, "{0} 转枚举失败！", text);
    return 0;
}

std::int64_t Detail::ValueToEnum(const TypeInfo& enumeration, const Value& value) {
    if (value.isNull()) throw NullError(Format("Null is no {0}", enumeration.name));
    const auto& wanted = ShapeOf(enumeration);

    if (const auto* text = value.TryAs<std::string>()) {
        if (const auto parsed = ParseEnum(wanted, *text, FindEnumValue)) return *parsed;
        if (!text->empty())
            throw ArgumentError(Format("\"{0}\" is no {1}", *text, enumeration.name));
        LogUtil::LogError(tag, "string is null or empty!!!");
    }
    const auto* given = value.type()->shapeAs<Shape::Integer>();
    if (!given || given->size != wanted.size || given->isSigned != wanted.isSigned) {
        throw CastError(Format("Cannot take {0} as {1}", value.type()->fullName, enumeration.name));
    }
    return given->Get(value.data());
}

std::string ToBuffer(const Value& object) {
    return object.isNull() ? "" : Json::Dump(ToData(object, DataMode::Graph));
}

ObjectRef Detail::CopyFields(const ObjectRef& original) {
    auto copy = original.type->Create();
    for (const auto& member : original.type->members) {
        if (member.address) member.set(copy.address, member.get(original.address));
    }
    return copy;
}

}  // namespace Orvane::Core::TypeExtender
