#include "orvane/base/text/format.h"

#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "orvane/base/errors.h"

namespace Orvane {

void FormatArg::AppendTo(std::string& out, std::string_view pattern) const {
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, Custom>) {
                out += value.toText(value.object, pattern);
            } else if constexpr (std::same_as<T, bool>) {
                out += value ? "True" : "False";
            } else {
                fmt::format_to(std::back_inserter(out), "{}", value);
            }
        },
        value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values) {
    std::string out;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = format[at];
        if (next != '{' && next != '}') {
            out += next;
        } else if (at + 1 < format.size() && format[at + 1] == next) {
            out += format[at++];
        } else {
            const auto end = format.find('}', at + 1);
            std::size_t index = values.size();
            if (next == '{' && end != format.npos) {
                std::from_chars(&format[at + 1], &format[end], index);
            }
            if (index >= values.size()) throw FormatError("Bad format: " + std::string(format));
            values[index].AppendTo(out);
            at = end;
        }
    }
    return out;
}

}  // namespace Orvane
