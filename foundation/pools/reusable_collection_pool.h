#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace lexiburst {

// Scratch collections (lists, sets) handed out empty and taken back cleared,
// keeping the memory they grew. Nothing is ever trimmed. Every call takes a
// lock, as the shared pools are reached from worker threads (the assist
// search and the leaderboard simulation) as well as the main thread.
template <typename C>
class ReusableCollectionPool {
public:
    // A free collection, or a new one; a new one too when the pool fails
    // (its lock, say), with the failure logged.
    C Rent() {
        try {
            std::lock_guard lock(_mutex);
            if (!_pool.empty()) {
                C collection = std::move(_pool.back());
                _pool.pop_back();
                return collection;
            }
        } catch (const std::exception& error) {
            engine::Log::Error(error.what());
        }
        return C{};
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
    std::vector<C> _pool;  // a stack: the last returned goes out first
};

}  // namespace lexiburst
