#pragma once

#include "foundation/pools/reusable_collection_pool.h"

namespace lexiburst {

// The pools reached from several threads at once. Every collection pool
// already locks and hands collections out cleared, so one implementation
// serves both names.
template <typename C>
using ReusableConcurrentBagPool = ReusableCollectionPool<C>;

}  // namespace lexiburst
