#pragma once

#include <memory>
#include <string_view>

#include "orvane/core/managers/singleton.h"
#include "orvane/services/words/trie_node.h"

namespace Orvane::SensitiveWordKit {

/// Knows the words that players must not type. Main thread only.
class SensitiveWordManager : public Core::Singleton<SensitiveWordManager> {
public:
    /// The words, in lower case. Null until they are loaded, and every text passes.
    std::shared_ptr<Core::TrieNode> trieNode;

    using Singleton::Init;
    /// Completes also when the list cannot be read.
    Core::AsyncProcess Init(Core::AsyncProcess process) override;

    /// False when a listed word stands anywhere in the text, in any letter case.
    bool IsInputValid(std::string_view input) const;
};

}  // namespace Orvane::SensitiveWordKit
