#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "orvane/core/device/language_type.h"
#include "orvane/core/managers/singleton.h"
#include "orvane/core/text/ov_string.h"

namespace Orvane::UIKit {

/// The UI's texts, by id and language. Each run starts in zh. Main thread only.
class LocalizationManager : public Core::Singleton<LocalizationManager> {
public:
    /// Setting it tells nobody; SwitchLanguage does.
    LanguageType currentLanguage = LanguageType::zh;

    using Singleton::Init;
    /// Loads the table anew. Completes also when that fails, and the old one stays.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    std::string GetText(std::string_view id) const {
        return GetTextByLanguage(currentLanguage, id);
    }
    /// Empty when the id lacks that language. An unknown id gives a text that names it.
    std::string GetTextByLanguage(LanguageType languageType, std::string_view id) const;

    /// Sends OvEventID::SwitchLanguage when that is a change. A listener's own switch follows once
    /// every listener has heard this one. A number that is no language is an ArgumentError.
    void SwitchLanguage(LanguageType languageType);

private:
    using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

    Table languageDic_;
    bool isSwitching_ = false;
};

}  // namespace Orvane::UIKit

namespace Orvane::Core::StringExtender {

inline std::string ToLocalizationText(std::string_view id) {
    return UIKit::LocalizationManager::Instance().GetText(id);
}

inline std::string ToLocalizationTextByLanguage(std::string_view id, LanguageType languageType) {
    return UIKit::LocalizationManager::Instance().GetTextByLanguage(languageType, id);
}

auto ToLocalizationTextFormat(std::string_view id, const auto&... values) {
    return OvString::ConcatFormat(ToLocalizationText(id), values...);
}

}  // namespace Orvane::Core::StringExtender
