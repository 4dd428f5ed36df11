/*
 * Turns UTF-8 text into one styled entry per code point. ReadMarkup walks through the text, and at
 * each bracket LeadingTag cuts out a candidate that is either a picture or goes to OpenTags, which
 * keeps the current bold and colour state. A candidate that neither accepts is read as plain
 * characters. Tags keep their entries, marked as markup, so an index into the result matches a
 * count of code points in the source.
 */
#include "orvane/engine/text/markup.h"

#include <charconv>

#include "orvane/base/text/utf8.h"

namespace Orvane {
namespace {

constexpr std::pair<std::string_view, std::string_view> colorNames[] = {
    {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"}, {"cyan", "#0FF"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#0F0"},     {"magenta", "#F0F"},
    {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#F00"},      {"white", "#FFF"},
    {"yellow", "#FF0"},
};

std::optional<Color> ReadColor(std::string_view text) {
    if (text.size() > 2 && text.starts_with('"') && text.ends_with('"')) {
        text = text.substr(1, text.size() - 2);
    }
    // Names must match exactly, in lower case; anything else is tried as a hex colour.
    for (const auto& [name, hex] : colorNames) {
        if (text == name) return Color::FromHex(hex);
    }
    return Color::FromHex(text);
}

/// The number after `key`, where "50%" stands for half of `whole`, as does no number for all of it.
float ReadMeasure(std::string_view tag, std::string_view key, float whole) {
    // The keys begin with a space so that they match only at the start of an attribute's name. The
    // last match counts.
    const auto at = tag.rfind(key);
    if (at == tag.npos) return whole;
    float number = 0;
    const auto* end = tag.data() + tag.size();
    const auto [next, error] = std::from_chars(tag.data() + at + key.size(), end, number);
    // from_chars also accepts "inf" and "nan", which would spoil the layout. With a `whole` of 20,
    // "50%" gives 10, "30" gives 30 and "-5" gives 20.
    if (error != std::errc() || !std::isfinite(number) || number < 0) return whole;
    return next != end && *next == '%' ? whole * number / 100 : number;
}

/// The style that the tags read so far leave.
class OpenTags {
public:
    /// `tag` is what stands between the brackets. False when that is no tag.
    bool Apply(std::string_view tag) {
        // A closing tag with nothing open is refused and so shows as text. Bold and colour are
        // tracked apart, so their tags may overlap without nesting.
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b" && boldDepth_ > 0) {
            --boldDepth_;
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (const auto color =
                       tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt) {
            colors_.push_back(PackedColor::From(*color));
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {.code = code,
                .isBold = boldDepth_ > 0,
                .color = colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    // A depth and not a flag, so that the inner `</b>` of two nested pairs does not end the outer
    // one.
    int boldDepth_ = 0;
    std::vector<PackedColor> colors_;
};

/// What stands in the brackets that `text` starts with; empty when it starts with none.
std::string_view LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    // A second "<" before the ">" makes the first one plain text: in "<x<b>" only "<b>" is a tag.
    const auto end = text.find_first_of("<>", 1);
    return end != text.npos && text[end] == '>' ? text.substr(1, end - 1) : std::string_view();
}

}  // namespace

void ReadMarkup(std::string_view text, bool readsTags, float fontSize,
                std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    while (!text.empty()) {
        const auto tag = readsTags ? LeadingTag(text) : std::string_view();
        const bool isPicture = tag.starts_with("quad ");
        if (tag.empty() || !(isPicture || tags.Apply(tag))) {
            // Take moves `text` past one character, so after a refused "<" the rest is examined
            // again.
            characters.push_back(tags.Style(Utf8::Take(text)));
            continue;
        }

        const auto first = characters.size();
        // The 2 stands for the brackets: "<b>" gives three entries.
        characters.resize(first + CountCharacters(tag) + 2, {.isMarkup = true});
        if (isPicture) {
            const float size = ReadMeasure(tag, " size=", fontSize);
            // Replaces the first entry, which is then no longer markup and takes up room. Size 20
            // and width 2 keep 40 by 20 free.
            characters[first] = {.placeholder =
                                     Vector2(size * ReadMeasure(tag, " width=", 1), size)};
        }
        // Counted in bytes here, unlike the entries above.
        text.remove_prefix(tag.size() + 2);
    }
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) Utf8::Take(text);
    return count;
}

}  // namespace Orvane
