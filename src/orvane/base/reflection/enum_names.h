#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

/// Lists the names of an enumeration, beside it in its namespace.
#define ORVANE_DESCRIBE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// As ORVANE_DESCRIBE_ENUM, for bit flags: data may then hold any combination of the listed bits.
#define ORVANE_DESCRIBE_FLAGS(Enum, ...)                      \
    ORVANE_DESCRIBE_ENUM(Enum, __VA_ARGS__)                   \
    [[maybe_unused]] constexpr bool OrvaneIsFlagEnum(Enum*) { \
        return true;                                          \
    }

namespace Orvane {

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

/// Found beside the enumeration by ORVANE_DESCRIBE_FLAGS.
template <class T>
concept FlagEnum = DescribedEnum<T> && requires(T* flags) { OrvaneIsFlagEnum(flags); };

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

namespace Detail {
template <class List>
struct EnumeratorTable;
template <template <class...> class List, class... Descriptors>
struct EnumeratorTable<List<Descriptors...>> {
    static constexpr Enumerator entries[] = {
        {Descriptors::name, static_cast<std::int64_t>(Descriptors::value)}...};
};
}  // namespace Detail

/// In the order described; none for an enumeration that is not.
template <class Enum>
constexpr std::span<const Enumerator> EnumeratorsOf() {
    if constexpr (DescribedEnum<Enum>) {
        return Detail::EnumeratorTable<boost::describe::describe_enumerators<Enum>>::entries;
    } else {
        return {};
    }
}

/// Empty when no enumerator has the value.
constexpr std::string_view FindEnumName(std::span<const Enumerator> all, std::int64_t value) {
    for (const auto& enumerator : all) {
        if (enumerator.value == value) return enumerator.name;
    }
    return {};
}

/// One of the enumerators, or for flags any combination of their bits.
constexpr bool IsEnumValue(std::span<const Enumerator> all, bool isFlags, std::int64_t value) {
    std::int64_t bits = 0;
    for (const auto& enumerator : all) {
        if (enumerator.value == value) return true;
        bits |= enumerator.value;
    }
    return isFlags && (value & ~bits) == 0;
}

constexpr std::optional<std::int64_t> FindEnumValue(std::span<const Enumerator> all,
                                                    std::string_view name) {
    for (const auto& enumerator : all) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

/// The enumerator's name, or the number of a value that has none.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const auto name = FindEnumName(EnumeratorsOf<Enum>(), number);
    return name.empty() ? std::to_string(number) : std::string(name);
}

/// By exact name.
template <DescribedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    const auto value = FindEnumValue(EnumeratorsOf<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// A parameter that takes a text, or an enumerator standing for its name.
/// Like a string_view it borrows the text: copy `view()` to keep it.
class NameKey {
public:
    template <std::convertible_to<std::string_view> Text>
    NameKey(const Text& text) : text_(text) {}

    template <DescribedEnum Enum>
    NameKey(Enum value)
        : text_(FindEnumName(EnumeratorsOf<Enum>(), static_cast<std::int64_t>(value))) {
        if (text_.empty()) number_ = EnumName(value);
    }

    std::string_view view() const { return number_.empty() ? text_ : number_; }
    std::string ToString() const { return std::string(view()); }

private:
    std::string_view text_;
    std::string number_;
};

}  // namespace Orvane
