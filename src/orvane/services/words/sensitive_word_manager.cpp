#include "orvane/services/words/sensitive_word_manager.h"

#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/config/protected_config.h"
#include "orvane/services/words/word_list.h"

namespace Orvane::SensitiveWordKit {

Core::AsyncProcess SensitiveWordManager::Init(Core::AsyncProcess process) {
    using Config::SensitiveWordConfig;
    process.SetCompelete(false);
    const auto onLoaded = [this, process](const std::shared_ptr<Core::TrieNode>& root) {
        if (root) {
            trieNode = root;
            SensitiveWordConfig::entity = std::make_shared<SensitiveWordConfig>();
        }
        process.SetCompelete(true);
    };
    Config::LoadProtectedConfig<Core::TrieNode>(
        SensitiveWordConfig::assetName, {this, onLoaded},
        [](std::string_view json) { return ReadWordList(json, SensitiveWordConfig::assetName); });
    return process;
}

bool SensitiveWordManager::IsInputValid(std::string_view input) const {
    if (!trieNode) return true;
    const auto lowered = Strings::ToLower(input);
    for (std::string_view rest = lowered; !rest.empty(); Utf8::Take(rest)) {
        if (trieNode->HasPrefixOf(rest)) return false;
    }
    return true;
}

}  // namespace Orvane::SensitiveWordKit
