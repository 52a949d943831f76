#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// A set of texts that remembers the order they were added in, so that
// anything walking it (and the saved file) sees the same order every run.
// Small sets only: lookups are linear.
class InsertionOrderedSet {
public:
    // False when the text was already there.
    bool Add(const std::string& value) {
        if (Contains(value)) return false;
        _items.push_back(value);
        return true;
    }
    bool Remove(const std::string& value) {
        const auto it = std::find(_items.begin(), _items.end(), value);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    bool Contains(const std::string& value) const {
        return std::find(_items.begin(), _items.end(), value) != _items.end();
    }
    void Clear() { _items.clear(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    bool operator==(const InsertionOrderedSet&) const = default;

private:
    std::vector<std::string> _items;
};

}  // namespace lexiburst

namespace engine {

// Written as an array; a text repeated in the file counts once.
template <>
struct JsonCodec<lexiburst::InsertionOrderedSet> {
    static Json Write(const lexiburst::InsertionOrderedSet& set, JsonWriteContext& ctx);
    static void Read(const Json& json, lexiburst::InsertionOrderedSet& set);
};

}  // namespace engine
