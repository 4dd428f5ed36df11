#pragma once

#include <string>

#include "orvane/engine/canvas/text.h"
#include "orvane/engine/controls/control.h"
#include "orvane/engine/input/input.h"

namespace Orvane {

/// One line of text that the player edits, from a press on it until Enter, the back key or a press
/// elsewhere.
class InputField : public Control {
public:
    /// For changes by the player and by code alike.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    /// Shows the text, or as much of it around the caret as fits. Tags are not read.
    Handle<Text> label;
    /// Active while the text is empty.
    Handle<SceneObject> placeholder;
    /// In code points; 0 for none. What reads as one character is kept whole or left out.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    bool isFocused() const { return isFocused_; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDeselect(const PointerEventData&) override { SetFocused(false); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void SetFocused(bool isFocused);
    void Edit(Key key);
    /// Puts `inserted` in place of `count` characters, and the caret behind it.
    void Replace(std::size_t first, std::size_t count, std::u32string inserted);
    void Show();
    /// In the label's space, before that character of what it shows.
    float PenAt(std::size_t index) const;

    std::string text_;
    /// Both count characters.
    std::size_t caret_ = 0;
    std::size_t firstShown_ = 0;
    /// Of the label, when what it shows was chosen.
    float shownWidth_ = -1;
    bool isFocused_ = false;
    double lastEditTime_ = 0;
    Handle<SceneObject> caretObject_;

    ORVANE_DESCRIBE(InputField, (Control), (text_, label, placeholder, characterLimit));
};

}  // namespace Orvane
