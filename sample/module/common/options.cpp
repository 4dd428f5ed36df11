#include "common/options.h"

#include "orvane/ui/localization/localization_manager.h"

namespace Game::Options {

using namespace Orvane;

namespace {

/// The launcher reads this one too, and so speaks the same language from the next start on.
constexpr auto languageKey = "Localization";
constexpr auto hasLanguageKey = "Options.HasLanguage";

}  // namespace

LanguageType language() {
    if (!Preferences::HasKey(hasLanguageKey)) return LanguageType::en;
    const auto stored = Preferences::GetString(languageKey);
    for (const auto& known : EnumeratorsOf<LanguageType>()) {
        if (known.name == stored) return static_cast<LanguageType>(known.value);
    }
    return LanguageType::en;
}

void UseLanguage(LanguageType language) {
    UIKit::LocalizationManager::Instance().SwitchLanguage(language);
    Preferences::SetString(languageKey, EnumName(language));
    Preferences::SetInt(hasLanguageKey, 1);
}

}  // namespace Game::Options
