#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"
#include "sdk/liveops/core/live_ops_json.h"

namespace liveops_test {

// A cached answer: two declared members, one the client keeps to itself,
// and a raw payload passed on as the server sent it.
struct CachedRecord {
    std::string name;
    int count = 0;
    int scratch = 0;  // not in the JSON
    std::optional<std::string> payload;

    static const engine::JsonFieldTable<CachedRecord>& JsonFields() {
        static const auto table = engine::MakeJsonFields<CachedRecord>(
            engine::JsonField("name", &CachedRecord::name), engine::JsonField("count", &CachedRecord::count),
            engine::JsonField<bfn::liveops::ToStringConverter>("payload", &CachedRecord::payload));
        return table;
    }
};

}  // namespace liveops_test
