/*
 * Saves and loads the set through the codec for a vector of strings, which keeps the insertion
 * order.
 */
#include "leaderboards_shop/leaderboards/insertion_ordered_set.h"

#include "engine/json/json.h"

namespace engine {

Json JsonCodec<lexiburst::InsertionOrderedSet>::Write(const lexiburst::InsertionOrderedSet& set,
                                                      JsonWriteContext& ctx) {
    const std::vector<std::string> items(set.begin(), set.end());
    return JsonCodec<std::vector<std::string>>::Write(items, ctx);
}

void JsonCodec<lexiburst::InsertionOrderedSet>::Read(const Json& json, lexiburst::InsertionOrderedSet& set) {
    std::vector<std::string> items;
    JsonCodec<std::vector<std::string>>::Read(json, items);
    // Built separately, so loading replaces the old contents; a repeated text keeps its first
    // position.
    lexiburst::InsertionOrderedSet result;
    for (const auto& item : items) result.Add(item);
    set = std::move(result);
}

}  // namespace engine
