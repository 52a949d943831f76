#pragma once

#include <memory>
#include <string_view>

#include "sdk/core/serialization/json_serializer.h"

namespace lexiburst {

// Reads single level texts with the SDK's serializer; the pack loading path
// reads its lines itself.
class LevelConfigConverter {
public:
    // None for an empty text; throws engine::JsonError for one that is no
    // record of T.
    template <typename T>
    std::shared_ptr<T> ConvertFromData(std::string_view text) const {
        if (text.empty()) return nullptr;
        return _serializer.FromText<T>(text);
    }

private:
    bfn::JsonSerializer _serializer;
};

}  // namespace lexiburst
