#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/base/errors.h"
#include "orvane/base/text/format.h"

namespace Orvane {

/// Lets a map with text keys be searched with a view, without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

/// A map that keeps its entries in the order added. Finding and adding take constant time,
/// erasing linear time. Adding and erasing move the entries.
template <class K, class V>
class OrderedMap {
    static constexpr bool hasTextKeys = std::is_same_v<K, std::string>;
    using Lookup = std::conditional_t<hasTextKeys, std::string_view, const K&>;
    using Index =
        std::conditional_t<hasTextKeys, TextMap<std::size_t>, std::unordered_map<K, std::size_t>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    /// Raises a DuplicateKeyError when the key is taken.
    V& Add(K key, V value) {
        if (contains(key)) throw DuplicateKeyError(Format("The key \"{0}\" is taken", key));
        return Append(std::move(key), std::move(value));
    }
    V& operator[](const K& key) {
        auto* found = Find(key);
        return found ? *found : Append(key, V());
    }

    /// Null when absent.
    const V* Find(Lookup key) const {
        const auto position = PositionOf(key);
        return position < size() ? &entries_[position].second : nullptr;
    }
    V* Find(Lookup key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Raises a MissingKeyError when absent.
    const V& at(Lookup key) const {
        if (const auto* found = Find(key)) return *found;
        throw MissingKeyError(Format("The key \"{0}\" is missing", key));
    }
    V& at(Lookup key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    bool erase(Lookup key) {
        const auto position = PositionOf(key);
        if (position == size()) return false;
        entries_.erase(entries_.begin() + position);
        index_.clear();
        IndexNewEntries();
        return true;
    }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    bool contains(Lookup key) const { return PositionOf(key) < size(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    /// The keys must not be changed through the iterators.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    /// Up to this size a search beats a hash table, and most maps are that small.
    static constexpr std::size_t searchedSize = 12;

    std::size_t PositionOf(Lookup key) const {
        if (size() > searchedSize) {
            const auto found = index_.find(key);
            return found == index_.end() ? size() : found->second;
        }
        std::size_t position = 0;
        while (position < size() && entries_[position].first != key) ++position;
        return position;
    }

    V& Append(K key, V value) {
        entries_.emplace_back(std::move(key), std::move(value));
        IndexNewEntries();
        return entries_.back().second;
    }

    void IndexNewEntries() {
        if (size() <= searchedSize) return;
        for (auto i = index_.size(); i < size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<value_type> entries_;
    Index index_;
};

}  // namespace Orvane
