#pragma once

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace lexiburst {

// Scratch collections for any thread, in no particular order: any free one
// may come out, cleared. Nothing is ever trimmed.
template <typename C>
class ReusableConcurrentBagPool {
public:
    C Rent() {
        C collection;
        {
            std::lock_guard lock(_mutex);
            if (_pool.empty()) return collection;
            collection = std::move(_pool.back());
            _pool.pop_back();
        }
        collection.clear();
        return collection;
    }

    void Return(C&& collection) {
        collection.clear();
        std::lock_guard lock(_mutex);
        _pool.push_back(std::move(collection));
    }

    std::size_t FreeCount() const {
        std::lock_guard lock(_mutex);
        return _pool.size();
    }

    // Drops every free collection, for a program reset.
    void Clear() {
        std::lock_guard lock(_mutex);
        _pool.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<C> _pool;
};

}  // namespace lexiburst
