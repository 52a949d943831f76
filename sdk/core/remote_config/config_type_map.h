#pragma once

#include <algorithm>
#include <cstddef>
#include <typeindex>
#include <utility>
#include <vector>

namespace bfn {

// A map from record type to value that keeps the order in which types were
// first set: that order decides the order of errors in a rejected document
// and of the per-type update events. Setting a type again replaces its value
// in place. The maps are a few dozen entries at most, so a search is fine.
template <typename V>
class ConfigTypeMap {
public:
    using Entry = std::pair<std::type_index, V>;

    void Set(std::type_index type, V value) {
        if (auto* existing = FindMutable(type)) {
            *existing = std::move(value);
            return;
        }
        _entries.emplace_back(type, std::move(value));
    }

    // nullptr when the type has no entry.
    const V* Find(std::type_index type) const {
        const auto it = std::find_if(_entries.begin(), _entries.end(), [type](const Entry& e) { return e.first == type; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    bool Contains(std::type_index type) const { return Find(type) != nullptr; }

    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    V* FindMutable(std::type_index type) {
        const auto it = std::find_if(_entries.begin(), _entries.end(), [type](const Entry& e) { return e.first == type; });
        return it == _entries.end() ? nullptr : &it->second;
    }

    std::vector<Entry> _entries;
};

}  // namespace bfn
