#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {

// The host's composers, keyed by the composer type that fills each row and
// kept in the order they were added, which is the order they initialise in.
// A row may hold a composer of a type derived from its key.
class HostComposerTable {
public:
    struct Entry {
        std::type_index type;
        std::shared_ptr<bfn::IHostComposer> composer;
    };

    // Throws std::invalid_argument for a type that already has a row, or for
    // no composer.
    template <typename T>
    void Add(std::shared_ptr<T> composer) {
        if (!composer) throw std::invalid_argument("A composer is needed for " + bfn::SimpleTypeName(typeid(T)));
        if (Find(typeid(T)))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        bfn::SimpleTypeName(typeid(T)));
        _entries.push_back(Entry{typeid(T), std::move(composer)});
    }

    // Puts the composer into the type's row, in its place; a new type goes last.
    template <typename T>
    void Set(std::shared_ptr<T> composer) {
        if (!composer) throw std::invalid_argument("A composer is needed for " + bfn::SimpleTypeName(typeid(T)));
        if (Entry* entry = Find(typeid(T))) {
            entry->composer = std::move(composer);
            return;
        }
        _entries.push_back(Entry{typeid(T), std::move(composer)});
    }

    // Throws std::out_of_range when the type has no row.
    template <typename T>
    std::shared_ptr<T> Get() const {
        const Entry* entry = Find(typeid(T));
        if (!entry)
            throw std::out_of_range("The given key '" + bfn::SimpleTypeName(typeid(T)) +
                                    "' was not present in the dictionary.");
        return std::static_pointer_cast<T>(entry->composer);
    }

    // Whether the type had a row to take out.
    template <typename T>
    bool Remove() {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->type == typeid(T)) {
                _entries.erase(it);
                return true;
            }
        return false;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }

private:
    Entry* Find(std::type_index type) {
        for (auto& entry : _entries)
            if (entry.type == type) return &entry;
        return nullptr;
    }
    const Entry* Find(std::type_index type) const { return const_cast<HostComposerTable*>(this)->Find(type); }

    std::vector<Entry> _entries;
};

}  // namespace lexiburst
