/*
 * Edits a single line of text with a caret, driven by pointer presses, typed keys and typed text.
 * OnFrame passes keys to Edit and text to Replace, and a changed text or caret ends in Show, which
 * cuts the label to the stretch around the caret that fits. The caret and firstShown_ count
 * characters of the whole text, but PenAt counts those now in the label, so firstShown_ has to be
 * added or taken off between the two.
 */
#include "orvane/engine/controls/input_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "orvane/base/text/utf8.h"
#include "orvane/engine/canvas/image.h"
#include "orvane/engine/canvas/raycast.h"

namespace Orvane {
namespace {

// The caret moves, and edits delete, by what the reader sees as one character: a letter with its
// accents, an emoji of several or a flag.

/// For each character index and the end, whether such a character begins there.
std::vector<bool> Boundaries(std::string_view text) {
    std::vector<bool> boundaries;
    Utf8::FindClusterStarts(Utf8::ToCharacters(text), boundaries);
    // Makes the last index the length of the text, even for an empty one, and gives StepForward a
    // place to stop. An "e" with a combining accent yields true, false, true.
    boundaries.push_back(true);
    return boundaries;
}

std::size_t StepBack(const std::vector<bool>& boundaries, std::size_t index) {
    // At 0 it stays put. The loop relies on the first entry being a boundary.
    if (index > 0) --index;
    while (!boundaries[index]) --index;
    return index;
}

/// The end, which is a boundary too, stops both.
std::size_t StepForward(const std::vector<bool>& boundaries, std::size_t index) {
    if (index + 1 < boundaries.size()) ++index;
    while (!boundaries[index]) ++index;
    return index;
}

}  // namespace

ORVANE_REGISTER(InputField);

void InputField::SetText(std::string_view text) {
    // Going through Replace applies the character limit and the events here too. An equal text
    // leaves the caret where it is.
    if (text != text_) Replace(0, std::u32string::npos, Utf8::ToCharacters(text));
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    Control::OnPointerDown(pointer);
    if (!AcceptsInput() || !label) return;
    if (const auto local = ScreenToLocal(label->sceneObject().rectTransform(), pointer.position)) {
        const auto shown = label->layout().characters().size();
        const auto boundaries = Boundaries(text_);
        std::size_t index = 0;
        // Stops at the first character whose middle is not left of the point. With pens at 0, 10
        // and 20 and the point at 14, the middle 5 is passed and 15 is not, so the caret lands at
        // 1. A point past the end leaves it after the last one shown.
        while (index < shown) {
            const auto next =
                std::min(StepForward(boundaries, firstShown_ + index) - firstShown_, shown);
            if ((PenAt(index) + PenAt(next)) / 2 >= local->x) break;
            index = next;
        }
        caret_ = firstShown_ + index;
    }
    // Focus comes first, since Show places the caret only in a focused field.
    SetFocused(true);
    Show();
}

void InputField::OnEnabled() {
    Control::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    Control::OnDisabled();
    SetFocused(false);
}

void InputField::OnFrame() {
    // What fits changes with the width, as when the screen turns.
    if (label && label->rectTransform().size().x != shownWidth_) Show();
    if (!AcceptsInput()) SetFocused(false);
    // Focus is checked again for each key, as Enter or Back ends the edit and what follows must
    // not change the text.
    for (const auto key : Input::typedKeys()) {
        if (isFocused_) Edit(key);
    }
    if (!isFocused_) return;
    if (!Input::typedText().empty()) Replace(caret_, 0, Utf8::ToCharacters(Input::typedText()));
    // A listener of onValueChanged may have ended the focus during Replace, so it is tested once
    // more. The caret shows for the first 0.6 of each cycle of 1: at 2.3 after the last edit it is
    // on, at 2.7 off.
    if (caretObject_)
        caretObject_->SetActive(isFocused_ &&
                                std::fmod(Clock::unscaledTime() - lastEditTime_, 1) < 0.6);
}

void InputField::SetFocused(bool isFocused) {
    // Setting the same state again does nothing, so onEndEdit is raised once for an edit.
    if (std::exchange(isFocused_, isFocused) == isFocused) return;
    Input::SetTextWanted(isFocused);
    if (caretObject_) caretObject_->SetActive(isFocused);
    // Passes a copy, so a listener that sets the text does not change the argument it is reading.
    if (!isFocused) onEndEdit(std::string(text_));
}

void InputField::Edit(Key key) {
    const auto boundaries = Boundaries(text_);
    const auto caret = std::min(caret_, boundaries.size() - 1);
    switch (key) {
        case Key::Enter:
        case Key::Back: return SetFocused(false);
        // At the end of the text the step goes nowhere, the count is 0 and nothing is deleted.
        // Backspace at the start works out the same way.
        case Key::Delete: return Replace(caret, StepForward(boundaries, caret) - caret, {});
        case Key::Backspace: {
            const auto first = StepBack(boundaries, caret);
            return Replace(first, caret - first, {});
        }
        case Key::Left: caret_ = StepBack(boundaries, caret); break;
        case Key::Right: caret_ = StepForward(boundaries, caret); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = boundaries.size() - 1; break;
        default: return;
    }
    Show();
}

void InputField::Replace(std::size_t first, std::size_t count, std::u32string inserted) {
    auto characters = Utf8::ToCharacters(text_);
    // Erasing from beyond the end would throw; a count that is too large is cut short by erase
    // itself.
    first = std::min(first, characters.size());
    characters.erase(first, count);
    // Removes control characters such as tabs and line breaks, before the limit is applied, so
    // they use up no room.
    std::erase_if(inserted, [](char32_t character) { return character < U' '; });
    // A limit of 0 means none. The room is signed because the text may already be longer than the
    // limit.
    if (auto room = characterLimit - std::ssize(characters);
        characterLimit > 0 && room < std::ssize(inserted)) {
        // What the reader sees as one character goes in whole or not at all.
        auto joined = characters;
        joined.insert(first, inserted);
        std::vector<bool> starts;
        Utf8::FindClusterStarts(joined, starts);
        // With room for 1 and a flag of two code points inserted, the second is no start, so the
        // room falls to 0 and the flag stays out. The starts come from the joined text, as an
        // insertion can merge with its neighbours.
        room = std::max<std::ptrdiff_t>(room, 0);
        while (room > 0 && !starts[first + room]) --room;
        inserted.resize(room);
    }
    caret_ = first + inserted.size();

    const auto edited = Utf8::FromCharacters(characters.insert(first, inserted));
    const bool hasChanged = std::exchange(text_, edited) != edited;
    // The field is up to date before listeners hear of the change, so they may read it or set it
    // again.
    Show();
    if (hasChanged) onValueChanged(edited);
}

void InputField::Show() {
    const auto characters = Utf8::ToCharacters(text_);
    caret_ = std::min(caret_, characters.size());
    // Starts the blinking anew, so the caret is visible right after a move or an edit.
    lastEditTime_ = Clock::unscaledTime();
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;

    // Typed tags have to stay visible to be edited, and PenAt compares positions along one line.
    label->SetReadsTags(false);
    label->SetWraps(false);

    // Measured whole, and then cut to the part around the caret that fits.
    label->SetText(text_);
    auto& box = label->sceneObject().rectTransform();
    shownWidth_ = box.size().x;
    const auto boundaries = Boundaries(text_);
    // Valid only while the label holds the whole text, as the indexes then count from its start.
    // The final SetText ends that.
    const auto fits = [&](std::size_t first, std::size_t end) {
        return PenAt(end) - PenAt(first) <= box.size().x;
    };
    // Starts from the last view, so that it scrolls no further than needed, and goes left if the
    // caret has left it on that side.
    firstShown_ = std::min(firstShown_, caret_);
    while (!boundaries[firstShown_]) --firstShown_;
    // Scrolls back while the rest of the text still fits, so deleting at the end brings hidden
    // characters into view again.
    while (firstShown_ > 0 && fits(StepBack(boundaries, firstShown_), characters.size()))
        firstShown_ = StepBack(boundaries, firstShown_);
    // With pens 10 apart, a width of 35 and the caret at 8, a view that starts at 0 moves on to 5,
    // where the 30 up to the caret fit.
    while (firstShown_ < caret_ && !fits(firstShown_, caret_))
        firstShown_ = StepForward(boundaries, firstShown_);
    auto end = caret_;
    while (end < characters.size() && fits(firstShown_, StepForward(boundaries, end)))
        end = StepForward(boundaries, end);
    label->SetText(Utf8::FromCharacters(characters.substr(firstShown_, end - firstShown_)));

    if (!isFocused_) return;
    // Made at the first focus and kept for later ones.
    if (!caretObject_) {
        caretObject_ = SceneObject::CreateRect("Caret", &box);
        caretObject_->AddComponent<Image>().SetColor(label->color());
    }
    const auto& line = label->layout().lines().front();
    caretObject_->rectTransform().SetSizeDelta({2, label->fontSize() * 1.2f});
    // The label now holds the cut text, so the caret's index is taken from firstShown_. At font
    // size 20 the caret is 24 high and sits 7 above the line's origin.
    caretObject_->transform().SetLocalPosition(
        {PenAt(caret_ - firstShown_), line.origin.y + label->fontSize() * 0.35f, 0});
}

float InputField::PenAt(std::size_t index) const {
    const auto& layout = label->layout();
    const auto shown = layout.characters();
    // Without characters, the line's origin tells where the first would go.
    if (shown.empty()) return layout.lines().front().origin.x;
    // An index at or past the end gives the right edge of the last character: a pen at 20 with an
    // advance of 10 gives 30.
    return index < shown.size() ? shown[index].pen.x : shown.back().pen.x + shown.back().advance;
}

}  // namespace Orvane
