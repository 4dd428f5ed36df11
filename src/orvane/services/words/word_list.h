#pragma once

#include <string_view>

#include "orvane/services/words/trie_node.h"

namespace Orvane::SensitiveWordKit {

/// Reads a word list from its JSON text. A list may store a character beyond the basic plane as
/// two escaped halves, one 16-bit unit to a node ("\ud83d", then "\ude00" among its children):
/// the halves are joined into that one character, and a half without its other matches no text.
/// Keys in upper case are lowered, and keys of more than one character are left out; both are
/// named in an error line that begins with `fileName`. Raises a FormatError for a text that is no
/// word list.
Core::TrieNode ReadWordList(std::string_view json, std::string_view fileName);

}  // namespace Orvane::SensitiveWordKit
