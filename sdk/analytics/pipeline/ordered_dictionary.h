#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bfn {

// A dictionary that keeps its entries in the order their keys were first
// added; replacing a value keeps its place. Analytics dictionaries are small
// and written in the order a sender or a registration gave, so a list with
// linear lookup serves.
template <typename K, typename V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    bool Contains(const K& key) const { return find(key) != end(); }
    // The value under the key, or nullptr.
    V* Find(const K& key) {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // Throws std::out_of_range for a missing key.
    V& at(const K& key) {
        if (V* value = Find(key)) return *value;
        throw std::out_of_range("no entry for the key");
    }
    const V& at(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("no entry for the key");
    }
    // The value under the key, added at the end as V{} when missing.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }
    // Sets or replaces the entry.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Adds only a key that is not there yet; true when added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        const auto it = find(key);
        if (it == end()) return false;
        _entries.erase(it);
        return true;
    }
    void Clear() { _entries.clear(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace bfn
