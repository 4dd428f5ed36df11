// The members of StringExtender that find numbers in a text: versions, vectors and prices.
#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

#include "orvane/base/text/parse.h"
#include "orvane/base/text/strings.h"
#include "orvane/core/conversion/type_extender.h"
#include "orvane/core/geometry/vector_extender.h"
#include "orvane/core/math/float_extender.h"
#include "orvane/core/text/regex_extender.h"
#include "orvane/core/text/string_extender.h"
#include "orvane/engine/scene/layers.h"

namespace Orvane::Core::StringExtender {
namespace {

// One piece that is no number fails the whole version. Its two callers differ in what they make of
// that: ParseVersion throws, and GetPreviousVersion passes the nothing on.
std::optional<std::vector<int>> TryParseVersion(std::string_view version) {
    std::vector<int> numbers;
    for (const auto& piece : Strings::Split(version, '.')) {
        const auto number = ParseNumber<int>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> ParseVersion(std::string_view version) {
    if (const auto numbers = TryParseVersion(version)) return *numbers;
    throw FormatError(Format("\"{0}\" is no version", version));
}

// Counts separators instead of splitting, since n of them make n + 1 pieces. Only the number of
// pieces is checked: "1,x" is enough for two, and the "x" then reads as 0.
Vector4 ToVectorOfAtLeast(int count, std::string_view text, char separator) {
    if (std::ranges::count(text, separator) + 1 < count) {
        throw RangeError(Format("\"{0}\" has fewer than {1} pieces", text, count));
    }
    return ToVector(text, separator);
}

}  // namespace

bool IsVersionLessThan(std::string_view version, std::string_view targetVersion) {
    // Tested before parsing, so that an empty version raises an ArgumentError and not the
    // FormatError of ParseVersion.
    if (version.empty() || targetVersion.empty()) throw ArgumentError("Invalid version string.");
    // Vectors compare number by number from the left, so "1.9" is less than "1.10", which a
    // comparison of the texts would deny.
    return ParseVersion(version) < ParseVersion(targetVersion);
}

std::optional<std::string> GetPreviousVersion(std::string_view currentVersion) {
    const auto numbers = TryParseVersion(currentVersion);
    if (!numbers) return std::nullopt;
    std::string text;
    for (std::size_t at = 0; at + 1 < numbers->size(); ++at) text += Format("{0}.", (*numbers)[at]);
    // Widened to 64 bits first, so that taking one from the smallest int cannot overflow. For
    // "1.2.3" the loop has written "1.2." and this adds "2".
    return text + ToText(std::int64_t{numbers->back()} - 1);
}

std::vector<float> ToFloatArray(std::string_view text, char separator) {
    std::vector<float> numbers;
    for (const auto& piece : Strings::Split(text, separator)) {
        numbers.push_back(TypeExtender::ToFloat(piece));
    }
    return numbers;
}

Vector4 ToVector(std::string_view text, char separator) {
    auto numbers = ToFloatArray(text, separator);
    // Pads with zeros and also drops what follows the fourth number, so the four reads below stay
    // in range. "1,2" becomes (1, 2, 0, 0).
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Vector2 ToVector2(std::string_view text, char separator) {
    // The conversion from four components keeps the first two, so further pieces are ignored.
    return ToVectorOfAtLeast(2, text, separator);
}

Vector3 ToVector3(std::string_view text, char separator) {
    return ToVectorOfAtLeast(3, text, separator);
}

Color ToColor(std::string_view text, char separator) {
    // All four channels must be given: alpha has no default, and three pieces raise the error.
    const auto channels = ToVectorOfAtLeast(4, text, separator);
    return {channels.r, channels.g, channels.b, channels.a};
}

Matrix4 ToMatrix4x4(std::string_view text, char rowSeparator, char separator) {
    const auto rows = Strings::Split(text, rowSeparator);
    // Checked before the loop, because the matrix has no row beyond index 3 to write to.
    if (rows.size() > 4) throw RangeError(Format("\"{0}\" has more than 4 rows", text));
    Matrix4 matrix(0);
    for (int index = 0; const auto& row : rows) {
        // This form of glm::row returns a changed copy, so the result must be assigned back. GLM
        // stores columns, and matrix[index] would therefore name a column instead of a row.
        matrix = glm::row(matrix, index++, ToVector(row, separator));
    }
    return matrix;
}

Vector3 ToPostion(const Matrix4& matrix) {
    return glm::row(matrix, 0);
}

Vector3 ToRotation(const Matrix4& matrix) {
    return glm::row(matrix, 1);
}

std::string ToDataString(const Matrix4& matrix, char rowSeparator, char separator) {
    const auto row = [&](int index) {
        return VectorExtender::ToDataString(glm::row(matrix, index), separator);
    };
    // The fourth row is not written; ToMatrix4x4 fills it with zeros when it reads the text back.
    // For that the two separators must differ from each other and from the characters of a number.
    return row(0) + rowSeparator + row(1) + rowSeparator + row(2);
}

std::uint32_t IgnoreLayer(std::string_view layerName) {
    // Inverting the mask of one layer leaves every other bit set: layer 3 gives 0xFFFFFFF7.
    return ~Layers::MaskOf(Layers::Find(layerName));
}

std::string GetCurrencySymbol(std::string_view text) {
    auto symbol = RegexExtender::RemoveNumber(text);
    // Spaces stay, so "4,99 €" gives " €" and GetOrignalPrice can put the symbol back with the
    // same gap.
    std::erase_if(symbol, [](char c) { return c == '.' || c == ','; });
    return symbol;
}

std::string GetPrice(std::string_view text) {
    // Split at the dots so that they survive the cleaning of each piece: "$4.99" becomes "$4" and
    // "99", then "4" and "99", and is joined to "4.99".
    auto pieces = Strings::Split(text, '.');
    for (auto& piece : pieces) piece = RegexExtender::RemoveNotNumber(piece);
    return Strings::Join(pieces, ".");
}

std::string GetOrignalPrice(std::string_view priceCurrency, double price, float priceOff) {
    // `priceOff` must be below 1, where the divisor would be 0. A price of 5 with 0.5 off was 10.
    auto number = FloatExtender::ToString(static_cast<float>(price / (1 - priceOff)), 2);
    if (Strings::Contains(priceCurrency, ",")) std::ranges::replace(number, '.', ',');
    const auto symbol = GetCurrencySymbol(priceCurrency);
    // The sample decides the side of the symbol: "4,99 €" starts with a digit, so the number goes
    // first, and "$4.99" puts the symbol first.
    return RegexExtender::IsStartWithNumber(priceCurrency) ? number + symbol : symbol + number;
}

}  // namespace Orvane::Core::StringExtender
