/*
 * Writes numbers by pictures such as "#,##0.00". AppendPicture cuts the picture into up to three
 * sections, and each parses itself into pieces while counting its digit places. Fit then scales
 * and rounds the number to those places, and Write walks the pieces from left to right, filling in
 * digits. Sections and pieces borrow from the picture, which must outlive them.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "orvane/base/text/number_digits.h"
#include "orvane/base/text/pattern_literal.h"

namespace Orvane::Detail {
namespace {

struct Piece {
    enum Kind { Literal, Digit, Point, Exponent } kind;
    std::string_view text;
};

/// What a picture asks for numbers of one sign.
class Section {
public:
    bool empty() const { return pieces_.empty(); }

    /// Reads up to and including the next ";".
    static Section Take(std::string_view& picture) {
        Section section;
        while (!picture.empty() && picture.front() != ';') section.TakePiece(picture);
        if (!picture.empty()) picture.remove_prefix(1);
        // Commas with no whole digit after them scale the number: "0,," shifts by -6 and shows
        // 12345678 as "12".
        section.shift_ -= 3 * section.pendingCommas_;
        return section;
    }

    /// Scales and rounds the number as it will be shown, and gives its exponent.
    int Fit(NumberDigits& number) const {
        number.Shift(shift_);
        if (!hasExponent_) {
            number.RoundToDecimals(decimals_);
            return 0;
        }
        // All digit places count as significant here. "00.0E+0" keeps three digits of 1234.5 and
        // takes out an exponent of 2, which gives "12.3E+2".
        number.RoundToDigits(wholes_ + decimals_);
        const int exponent = number.digits.empty() ? 0 : number.point - wholes_;
        number.Shift(-exponent);
        return exponent;
    }

    void Write(std::string& out, NumberDigits number) const {
        const int exponent = Fit(number);
        // The last place to write: forced decimals appear even as zeros, optional ones only while
        // digits remain. "0.0#" shows 1.5 as "1.5".
        const int lowest = -std::max(forcedDecimals_, number.count() - number.point);
        // The highest place not yet written. Forced places raise it, so "000" shows 5 as "005";
        // with no forced place, 0.5 has no whole digit at all.
        int unwritten = std::max(forcedWholes_, number.point) - 1;
        // Whole digits for which the picture has no place come out with the first that has one.
        const auto writeDownTo = [&](int place) {
            // 12345 with "0-0" writes "1234" at the first place and "5" at the second, which gives
            // "1234-5".
            for (; unwritten >= std::max(place, lowest); --unwritten) {
                out += number.At(unwritten);
                if (isGrouped_ && unwritten > 0 && unwritten % 3 == 0) out += ',';
            }
        };

        if (number.isNegative) out += '-';
        int place = wholes_;
        for (const auto& [kind, text] : pieces_) {
            switch (kind) {
                case Piece::Literal: out += text; break;
                case Piece::Digit: writeDownTo(--place); break;
                case Piece::Point:
                    // Whole digits still waiting must come out before the point: ".00" shows 12.5
                    // as "12.50".
                    writeDownTo(0);
                    // The point is left out when no decimals follow it, so "0.##" shows 3 as "3".
                    if (lowest < 0) out += '.';
                    break;
                case Piece::Exponent:
                    AppendExponent(out, text[0], exponent, text[1] == '+',
                                   static_cast<int>(std::ranges::count(text, '0')));
            }
        }
    }

private:
    void TakePiece(std::string_view& picture) {
        if (const auto literal = TakeLiteral(picture)) {
            return pieces_.push_back({Piece::Literal, *literal});
        }
        const auto exponentSize = ExponentSize(picture);
        // At least one character is taken, even if it means nothing special, so that Take moves
        // on.
        const auto text = picture.substr(0, std::max<std::size_t>(exponentSize, 1));
        picture.remove_prefix(text.size());

        if (exponentSize > 0) {
            hasExponent_ = true;
            pieces_.push_back({Piece::Exponent, text});
        } else if (text == "0" || text == "#") {
            AddDigit(text == "0");
        } else if (text == ".") {
            // Only the first point counts; later ones are dropped.
            if (!std::exchange(hasPoint_, true)) pieces_.push_back({Piece::Point});
        } else if (text == ",") {
            // Commas before the first whole digit or after the point have no effect.
            if (wholes_ > 0 && !hasPoint_) ++pendingCommas_;
        } else {
            // Each "%" multiplies by 100 and is still written as text.
            if (text == "%") shift_ += 2;
            pieces_.push_back({Piece::Literal, text});
        }
    }

    void AddDigit(bool isForced) {
        pieces_.push_back({Piece::Digit});
        if (hasPoint_) {
            ++decimals_;
            // A "0" also forces the "#" places between it and the point: "0.#0" shows 1.5 as
            // "1.50".
            if (isForced) forcedDecimals_ = decimals_;
        } else {
            ++wholes_;
            // From the first "0" on, every whole place is forced, so "0##" shows 5 as "005".
            if (isForced || forcedWholes_ > 0) ++forcedWholes_;
            if (std::exchange(pendingCommas_, 0) > 0) isGrouped_ = true;
        }
    }

    /// The length of an "E0", "E+00" or "e-0" at the front; else 0.
    static std::size_t ExponentSize(std::string_view picture) {
        if (picture.size() < 2 || (picture[0] != 'E' && picture[0] != 'e')) return 0;
        const std::size_t zeros = picture[1] == '+' || picture[1] == '-' ? 2 : 1;
        const auto end = std::min(picture.find_first_not_of('0', zeros), picture.size());
        // A letter without a zero after it, as in "E+", is no exponent and becomes literal text.
        return end > zeros ? end : 0;
    }

    std::vector<Piece> pieces_;
    int wholes_ = 0;
    int forcedWholes_ = 0;
    int decimals_ = 0;
    int forcedDecimals_ = 0;
    int shift_ = 0;
    /// Commas group the digits when another whole digit follows, and else each divides by 1000.
    int pendingCommas_ = 0;
    bool hasPoint_ = false;
    bool hasExponent_ = false;
    bool isGrouped_ = false;
};

}  // namespace

void AppendPicture(std::string& out, const NumberDigits& number, std::string_view picture) {
    // Each call moves `picture` past its section, so the order matters. Sections that are not
    // there come out empty.
    const auto positive = Section::Take(picture);
    const auto negative = Section::Take(picture);
    const auto zero = Section::Take(picture);

    // A section for negative numbers shows the sign in its own way.
    const bool showsOwnSign = number.isNegative && !negative.empty();
    const auto& section = showsOwnSign ? negative : positive;
    auto shown = number;
    // A trial on a copy shows whether rounding leaves zero: -0.001 with two decimals uses the zero
    // section, not the negative one.
    section.Fit(shown);
    if (shown.digits.empty()) return (zero.empty() ? positive : zero).Write(out, {});
    // Write fits the number itself, so it gets the original digits; passing `shown` would scale
    // them twice.
    section.Write(out, {number.digits, number.point, number.isNegative && !showsOwnSign});
}

}  // namespace Orvane::Detail
