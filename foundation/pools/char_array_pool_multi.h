#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "foundation/pools/reusable_array_pool.h"

namespace lexiburst {

// Character arrays for any thread, matched by exact length; contents are
// never cleared.
struct CharArrayPoolMulti {
    static std::vector<char> Rent(std::size_t length) { return _pool.Rent(length); }
    static void Return(std::vector<char>&& array) { _pool.Return(std::move(array)); }
    static std::size_t FreeCount(std::size_t length) { return _pool.FreeCount(length); }

private:
    static inline ReusableArrayPool<char> _pool;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _pool.Clear(); });
};

}  // namespace lexiburst
