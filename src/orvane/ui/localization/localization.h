#pragma once

#include <string>

#include "orvane/engine/canvas/text.h"
#include "orvane/ui/localization/localization_manager.h"

namespace Orvane::UIKit {

/// Shows the text of its id, and follows the language.
class Localization : public Component {
public:
    std::string ID;
    /// Left unset, the one on the same object.
    Handle<Text> text;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Refresh(LanguageType);

    ORVANE_DESCRIBE(Localization, (Component), (ID, text));
};

namespace LocalizationExtension {

inline void SetContent(Text& text, std::string_view id) {
    text.SetText(Core::StringExtender::ToLocalizationText(id));
}

void SetContent(Text& text, std::string_view id, const auto& first, const auto&... more) {
    text.SetText(ToText(Core::StringExtender::ToLocalizationTextFormat(id, first, more...)));
}

}  // namespace LocalizationExtension
}  // namespace Orvane::UIKit
