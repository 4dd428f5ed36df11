/*
 * Expands format strings in one pass from left to right. FormatList copies literal text and cuts
 * out the placeholders, ParsePlaceholder splits each into index, width and pattern, and Fill
 * writes the value and pads it. AppendTo picks the text form by the kind of value and leaves
 * numbers to AppendNumber. One budget of blanks is carried through the whole call. Error messages
 * are built with Format too, so their own formats must be valid.
 */
#include "orvane/base/text/format.h"

#include <cstdlib>

#include "orvane/base/errors.h"
#include "orvane/base/text/number_format.h"
#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane {
namespace {

/// Formats come from data too, which must not be able to ask for gigabytes of blanks: neither by
/// one width nor by many.
constexpr int maxWidth = 999'999;

struct Placeholder {
    std::size_t index;
    /// Negative to align left.
    int width;
    // Borrowed from the format string, which must outlive the placeholder.
    std::string_view pattern;
};

/// Reads what stands between the braces.
std::optional<Placeholder> ParsePlaceholder(std::string_view text) {
    // Requiring a digit first rules out blanks and signs before the index, and an inner "{" means
    // that the brace was never closed.
    if (text.empty() || !Strings::IsDigit(text.front()) || Strings::Contains(text, "{")) return {};
    const auto colon = text.find(':');
    const auto head = text.substr(0, colon);
    const auto comma = head.find(',');

    const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
    if (!index || !width || *width > maxWidth || *width < -maxWidth) return {};
    return Placeholder{*index, *width, colon == text.npos ? "" : text.substr(colon + 1)};
}

/// Gives the number of blanks that it added.
std::size_t Fill(std::string& out, const Placeholder& placeholder, const FormatArg& value,
                 std::size_t blanksLeft, std::string_view format) {
    // The output already holds earlier text, so the start is kept to measure and pad this value
    // alone.
    const auto start = out.size();
    value.AppendTo(out, placeholder.pattern);
    if (placeholder.width == 0) return 0;

    const std::size_t width = std::abs(placeholder.width);
    const auto length = Utf8::CountUnits(std::string_view(out).substr(start));
    if (length >= width) return 0;
    if (width - length > blanksLeft) {
        throw FormatError(Format("The format \"{0}\" asks for more than {1} blanks",
                                 Utf8::Shortened(format, 100), maxWidth));
    }
    // "{0,5}" with "ab" puts three blanks before the text, and "{0,-5}" puts them after it.
    out.insert(placeholder.width > 0 ? start : out.size(), width - length, ' ');
    return width - length;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view pattern) const {
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, Custom>) {
                out += value.toText(value.object, pattern);
            } else if constexpr (std::same_as<T, bool>) {
                // The pattern has no effect on flags, texts and characters.
                out += value ? "True" : "False";
            } else if constexpr (std::same_as<T, std::string_view> || std::same_as<T, char>) {
                out += value;
            } else {
                AppendNumber(out, value, pattern);
            }
        },
        value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values) {
    std::string out;
    // Shared by all placeholders: after one that adds 600,000 blanks, a second that needs as many
    // raises the error.
    std::size_t blanksLeft = maxWidth;
    for (auto rest = format;;) {
        const auto brace = rest.find_first_of("{}");
        out += rest.substr(0, brace);
        if (brace == rest.npos) return out;
        rest.remove_prefix(brace);

        // Doubled braces are taken before placeholders, so "{0}}}" gives the value and then one
        // "}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        // An `end` of 0 is a lone "}", and npos is a "{" that nothing closes; both count as
        // malformed.
        const auto end = rest.find('}');
        const auto placeholder =
            end == 0 || end == rest.npos ? std::nullopt : ParsePlaceholder(rest.substr(1, end - 1));
        if (!placeholder) throw FormatError(Format("The format \"{0}\" is malformed", format));
        if (placeholder->index >= values.size()) {
            throw FormatError(Format("The format \"{0}\" was given no value number {1}", format,
                                     placeholder->index));
        }
        blanksLeft -= Fill(out, *placeholder, values[placeholder->index], blanksLeft, format);
        rest.remove_prefix(end + 1);
    }
}

}  // namespace Orvane
