#include "orvane/services/words/trie_node.h"

#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Core {
namespace {

std::string_view TakeCharacter(std::string_view& text) {
    const auto before = text;
    Utf8::Take(text);
    return before.substr(0, before.size() - text.size());
}

}  // namespace

void TrieNode::AddWord(std::string_view word) {
    const auto lowered = Strings::ToLower(word);
    word = lowered;
    auto* node = this;
    while (!word.empty()) {
        auto& child = node->children[std::string(TakeCharacter(word))];
        if (!child) child = std::make_shared<TrieNode>();
        node = child.get();
    }
    node->isEndOfWord = true;
}

bool TrieNode::HasPrefixOf(std::string_view text) const {
    for (const auto* node = this; !text.empty();) {
        const auto child = node->children.find(TakeCharacter(text));
        if (child == node->children.end() || !child->second) return false;
        node = child->second.get();
        if (node->isEndOfWord) return true;
    }
    return false;
}

}  // namespace Orvane::Core
