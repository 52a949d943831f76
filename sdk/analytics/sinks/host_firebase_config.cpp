/*
 * Maps the allow list between a JSON array and the set used in memory. Null and an empty array
 * stay distinct in both directions: null means there is no list, [] means a list that names no
 * event.
 */
#include "sdk/analytics/sinks/host_firebase_config.h"

#include <vector>

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

namespace {

// An array of names in the text, a set in memory.
struct NameSetCodec {
    static constexpr bool nullable = true;
    // A std::set iterates in sorted order, so the names are written sorted, whatever order they
    // were read in.
    static engine::Json Write(const std::optional<std::set<std::string>>& names, engine::JsonWriteContext& ctx) {
        if (!names) return nullptr;
        return engine::JsonCodec<std::vector<std::string>>::Write(std::vector<std::string>(names->begin(), names->end()),
                                                                  ctx);
    }
    static void Read(const engine::Json& json, std::optional<std::set<std::string>>& names) {
        if (json.is_null()) {
            names.reset();
            return;
        }
        std::vector<std::string> list;
        engine::JsonCodec<std::vector<std::string>>::Read(json, list);
        // Duplicates collapse here: ["b","a","b"] becomes the two names a and b.
        names.emplace(list.begin(), list.end());
    }
};

}  // namespace

const engine::JsonFieldTable<HostFirebaseConfig>& HostFirebaseConfig::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<HostFirebaseConfig>(BFN_JSON_FIELD_WITH(HostFirebaseConfig, _eventAllowlist, NameSetCodec));
    return table;
}

}  // namespace bfn
