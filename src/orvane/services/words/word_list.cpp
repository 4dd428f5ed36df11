#include "orvane/services/words/word_list.h"

#include <vector>

#include "orvane/base/json/lone_surrogates.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"
#include "orvane/core/json/json_util.h"
#include "orvane/engine/host/log.h"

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

/// Replaces a high half among the node's keys, and the low halves below it, by the characters that
/// they make. A word that ends between two halves is no word of any text, and goes with them.
void JoinHalves(TrieNode& node) {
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
}

bool IsOneCharacter(std::string_view key) {
    if (key.empty()) return false;
    Utf8::Take(key);
    return key.empty();
}

/// Input is lowered before it is compared, so a key is one lower-case character. An upper-case one
/// is lowered; one of more or fewer characters could never match, and goes. Adds the keys at fault
/// to `unfit`.
void LowerKeys(TrieNode& node, std::vector<std::string>& unfit) {
    std::vector<std::pair<std::string, Node>> moving;
    for (const auto& [key, child] : node.children) {
        if (!IsOneCharacter(key) || Strings::ToLower(key) != key) moving.emplace_back(key, child);
    }
    for (const auto& [key, child] : moving) {
        unfit.push_back(key);
        node.children.erase(key);
        if (!IsOneCharacter(key) || !child) continue;
        // Lowering may give more than one character, each a node of its own.
        auto* parent = &node;
        const auto lowered = Strings::ToLower(key);
        for (std::string_view rest = lowered;;) {
            const auto before = rest;
            Utf8::Take(rest);
            auto& slot =
                parent->children[std::string(before.substr(0, before.size() - rest.size()))];
            if (rest.empty()) {
                Merge(slot, child);
                break;
            }
            if (!slot) slot = std::make_shared<TrieNode>();
            parent = slot.get();
        }
    }
}

}  // namespace

TrieNode ReadWordList(std::string_view json, std::string_view fileName) {
    auto root = Core::JsonUtil::ToObject<TrieNode>(Json::KeepLoneSurrogates(json));
    std::vector<std::string> unfit;
    for (std::vector<TrieNode*> open{&root}; !open.empty();) {
        auto& node = *open.back();
        open.pop_back();
        JoinHalves(node);
        LowerKeys(node, unfit);
        for (const auto& [key, child] : node.children) {
            if (child) open.push_back(child.get());
        }
    }
    if (!unfit.empty()) {
        Log::Error(
            Format("{0}: a key is one lower-case character, which \"{1}\" is not; upper "
                   "case is lowered, and longer keys are left out",
                   fileName, Strings::Join(unfit, "\", \"")));
    }
    return root;
}

}  // namespace Orvane::SensitiveWordKit
