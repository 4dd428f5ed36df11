#include "orvane/ui/localization/localization_manager.h"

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
    if (std::exchange(currentLanguage, languageType) == languageType) return;
    EventCenter::SendEvent(OvEventType::Common, OvEventID::SwitchLanguage, languageType);
}

}  // namespace Orvane::UIKit
