#include "common/options.h"

#include "orvane/startup/launcher/launcher_language.h"
#include "orvane/ui/localization/localization_manager.h"

namespace Game::Options {

using namespace Orvane;

namespace {

/// The launcher's own key, so that one start speaks one language.
constexpr auto languageKey = "Localization";

}  // namespace

LanguageType language() {
    return LauncherLanguage();
}

void UseLanguage(LanguageType language) {
    UIKit::LocalizationManager::Instance().SwitchLanguage(language);
    Preferences::SetString(languageKey, EnumName(language));
}

}  // namespace Game::Options
