#pragma once

#include <string>

#include "orvane/engine/controls/input_field.h"

namespace Orvane::SensitiveWordKit {

/// What becomes of a text with a listed word: all stars, a star for its last character, or nothing.
enum class StarMode { Full, Last, Null };
ORVANE_DESCRIBE_ENUM(StarMode, Full, Last, Null)

/// Masks the text of the input field on its object as soon as that holds a listed word.
class SensitiveWord : public Component {
public:
    StarMode mode = StarMode::Full;

    void OnValueChanged(const std::string& inputValue);
    /// For the game; the component does not call it.
    virtual void OnInputInvalid() {}

protected:
    void OnStarted() override;

private:
    Handle<InputField> field_;

    ORVANE_DESCRIBE(SensitiveWord, (Component), (mode));
};

}  // namespace Orvane::SensitiveWordKit
