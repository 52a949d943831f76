#pragma once

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexiburst {

// Scratch arrays matched by exact length. A reused array keeps what it held
// when it was returned; a new one is value-initialised (zeros). Nothing is
// ever trimmed. Safe from any thread.
template <typename T>
class ReusableArrayPool {
public:
    std::vector<T> Rent(std::size_t length) {
        {
            std::lock_guard lock(_mutex);
            if (auto it = _pool.find(length); it != _pool.end() && !it->second.empty()) {
                std::vector<T> array = std::move(it->second.back());
                it->second.pop_back();
                return array;
            }
        }
        return std::vector<T>(length);
    }

    // The array goes back under its current length.
    void Return(std::vector<T>&& array) {
        const std::size_t length = array.size();
        std::lock_guard lock(_mutex);
        _pool[length].push_back(std::move(array));
    }

    // Free arrays of the length.
    std::size_t FreeCount(std::size_t length) const {
        std::lock_guard lock(_mutex);
        const auto it = _pool.find(length);
        return it == _pool.end() ? 0 : it->second.size();
    }

    // Drops every free array, for a program reset.
    void Clear() {
        std::lock_guard lock(_mutex);
        _pool.clear();
    }

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::size_t, std::vector<std::vector<T>>> _pool;
};

}  // namespace lexiburst
