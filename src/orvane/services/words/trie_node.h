#pragma once

#include <memory>
#include <string_view>

#include "orvane/base/reflection/reflect.h"

namespace Orvane::Core {

/// A prefix tree of words, keyed by single characters.
struct TrieNode {
    TextMap<std::shared_ptr<TrieNode>> children;
    bool isEndOfWord = false;
    ORVANE_DESCRIBE(TrieNode, (), (children, isEndOfWord));

    /// In lower case, as input is compared.
    void AddWord(std::string_view word);

    /// Whether the text begins with one of the words. The empty word does not count.
    bool HasPrefixOf(std::string_view text) const;
};

}  // namespace Orvane::Core
