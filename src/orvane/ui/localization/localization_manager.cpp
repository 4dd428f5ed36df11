#include "orvane/ui/localization/localization_manager.h"

#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/protected_config.h"
#include "orvane/core/events/event_center.h"

namespace Orvane::UIKit {

Core::AsyncProcess LocalizationManager::Init(Core::AsyncProcess process) {
    process.SetCompelete(false);
    const auto onLoaded = [this, process](const std::shared_ptr<Table>& table) {
        if (table) languageDic_ = std::move(*table);
        process.SetCompelete(true);
    };
    Config::LoadProtectedConfig<Table>(Config::LocalizationConfig::assetName, {this, onLoaded});
    return process;
}

std::string LocalizationManager::GetTextByLanguage(LanguageType languageType,
                                                   std::string_view id) const {
    const auto* texts = languageDic_.Find(id);
    if (!texts) return Format("没有配置ID={0}的文本", id);
    const auto* text = texts->Find(EnumName(languageType));
    return text ? *text : "";
}

void LocalizationManager::SwitchLanguage(LanguageType languageType) {
    using namespace EventKit;
    // One that no table can hold would leave every text empty.
    if (FindEnumName(EnumeratorsOf<LanguageType>(), static_cast<int>(languageType)).empty()) {
        throw ArgumentError(Format("{0} is no language", static_cast<int>(languageType)));
    }
    if (std::exchange(currentLanguage, languageType) == languageType) return;
    // A listener's switch is sent once this one has reached every listener, so that the language
    // that each hears last is the one in force.
    if (std::exchange(isSwitching_, true)) return;
    const OnScopeExit whenDone([this] { isSwitching_ = false; });
    for (auto sent = languageType;; sent = currentLanguage) {
        EventCenter::SendEvent(OvEventType::Common, OvEventID::SwitchLanguage, sent);
        if (currentLanguage == sent) break;
    }
}

}  // namespace Orvane::UIKit
