/*
 * Reduces an override's project path to the bare resource name that Create looks up, and lists the
 * fields mapped to JSON.
 */
#include "sdk/core/data_overrides/override.h"

#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

std::optional<std::string> Override::ResourcesAssetPath() const {
    if (!_assetPath) return std::nullopt;
    const std::string& path = *_assetPath;
    // Either separator ends a folder, so "Data\shop/prices.v2.json" leaves "prices.v2.json".
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "prices.v2.json" becomes "prices.v2".
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace bfn

namespace bfn {

const engine::JsonFieldTable<Override>& Override::JsonFields() {
    static const auto table = engine::MakeJsonFields<Override>(
        BFN_JSON_FIELD(Override, _isEnabled), BFN_JSON_FIELD(Override, _assetPath), BFN_JSON_FIELD(Override, _guid),
        BFN_JSON_FIELD(Override, _overrideType));
    return table;
}

}  // namespace bfn
