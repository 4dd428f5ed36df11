#include "orvane/services/words/word_list.h"

#include <vector>

#include "orvane/base/json/lone_surrogates.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/json/json_util.h"

namespace Orvane::SensitiveWordKit {
namespace {

using Core::TrieNode;
using Node = std::shared_ptr<TrieNode>;

/// Puts the words below `from` below `slot` too.
void Merge(Node& slot, const Node& from) {
    if (!slot) {
        slot = from;
        return;
    }
    slot->isEndOfWord = slot->isEndOfWord || from->isEndOfWord;
    for (const auto& [key, child] : from->children) {
        if (child) Merge(slot->children[key], child);
    }
}

/// Replaces, below each node, a high half and the low halves below it by the characters that they
/// make. A word that ends between two halves is no word of any text, and goes with them.
void JoinHalves(TrieNode& root) {
    std::vector<TrieNode*> open{&root};
    while (!open.empty()) {
        auto& node = *open.back();
        open.pop_back();
        std::vector<std::pair<std::string, Node>> halves;
        for (const auto& [key, child] : node.children) {
            if (Json::LoneSurrogateOf(key)) halves.emplace_back(key, child);
        }
        for (const auto& [key, child] : halves) {
            node.children.erase(key);
            const auto high = *Json::LoneSurrogateOf(key);
            if (!Json::IsHighSurrogate(high) || !child) continue;
            for (const auto& [lowKey, grandchild] : child->children) {
                const auto low = Json::LoneSurrogateOf(lowKey);
                if (!low || !Json::IsLowSurrogate(*low) || !grandchild) continue;
                std::string joined;
                Utf8::Append(joined, 0x10000 + ((high - 0xD800) << 10) + (*low - 0xDC00));
                Merge(node.children[joined], grandchild);
            }
        }
        for (const auto& [key, child] : node.children) {
            if (child) open.push_back(child.get());
        }
    }
}

}  // namespace

TrieNode ReadWordList(std::string_view json) {
    auto root = Core::JsonUtil::ToObject<TrieNode>(Json::KeepLoneSurrogates(json));
    JoinHalves(root);
    return root;
}

}  // namespace Orvane::SensitiveWordKit
