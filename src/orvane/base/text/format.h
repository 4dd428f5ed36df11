#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "orvane/base/reflection/enum_names.h"

namespace Orvane {

/// One value of a format, borrowed for the call: a text, flag ("True", "False"), character, number,
/// enumerator (by name), an optional one of these (empty when absent), or an object with
/// `ToString()` or `ToString(pattern)`.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : value_(Borrow(value)) {}

    /// `pattern` is what follows the colon in "{0:F2}".
    void AppendTo(std::string& out, std::string_view pattern = {}) const;

private:
    struct Custom {
        const void* object;
        std::string (*toText)(const void* object, std::string_view pattern);
    };
    using Borrowed = std::variant<std::string_view, bool, char, std::int32_t, std::int64_t,
                                  std::uint64_t, float, double, Custom>;

    template <class T>
    static Borrowed Borrow(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, char> || std::floating_point<T>) {
            return value;
        } else if constexpr (std::signed_integral<T>) {
            return std::conditional_t<sizeof(T) <= 4, std::int32_t, std::int64_t>{value};
        } else if constexpr (std::unsigned_integral<T>) {
            return std::uint64_t{value};
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = static_cast<std::int64_t>(value);
            const auto name = FindEnumName(EnumeratorsOf<T>(), number);
            return name.empty() ? Borrowed(number) : Borrowed(name);
        } else if constexpr (std::same_as<T, const char*> || std::is_null_pointer_v<T>) {
            const char* text = value;
            return text ? std::string_view(text) : std::string_view();
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string_view(value);
        } else if constexpr (requires { value.has_value(); }) {
            return value ? Borrow(*value) : Borrowed();
        } else {
            return Custom{&value, [](const void* object, std::string_view pattern) -> std::string {
                              const auto& typed = *static_cast<const T*>(object);
                              if constexpr (requires { typed.ToString(pattern); }) {
                                  return typed.ToString(pattern);
                              } else {
                                  return typed.ToString();
                              }
                          }};
        }
    }

    Borrowed value_;
};

/// Fills "{index[,width][:pattern]}" placeholders; "{{" and "}}" stand for braces. The result is
/// the same under every locale. Raises a FormatError for a malformed format, a missing value, or
/// widths that ask for more than 999,999 blanks in all.
std::string FormatList(std::string_view format, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatList(format, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

/// The general text of a value, as "{0}" gives it.
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
    std::string text;
    value.AppendTo(text, pattern);
    return text;
}

}  // namespace Orvane
