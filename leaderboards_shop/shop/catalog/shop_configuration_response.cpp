/*
 * Converts a catalogue answer to and from JSON and judges whether it is fit to serve. The field
 * table hands the record's one member to a hand-written codec, and that codec takes its keys for
 * writing and reading from the same helper, so the two directions agree on the names.
 */
#include "leaderboards_shop/shop/catalog/shop_configuration_response.h"

#include <memory>
#include <string>

#include "engine/json/json.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_type_registry.h"
#include "sdk/core/data_overrides/overridable_record_types.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace lexiburst {

namespace {

std::string Key(const char* memberName) { return bfn::NoLeadingUnderscoreSnakeCaseNamingStrategy::ResolvePropertyName(memberName); }

// The live-ops result keeps no field table of its own; its two members go
// under their own names, like every opt-in SDK record.
struct ShopResultJsonCodec {
    using Shop = std::shared_ptr<bfn::liveops::Shop>;

    static engine::Json Write(const bfn::liveops::ShopResult& result, engine::JsonWriteContext& ctx) {
        engine::Json object = engine::EmptyJsonObject();
        engine::Json shop = engine::JsonCodec<Shop>::Write(result.Shop, ctx);
        // A null catalogue is left out unless the profile writes nulls; the flag below is written
        // in either case.
        if (!shop.is_null() || ctx.profile.writeNulls) object[Key("Shop")] = std::move(shop);
        object[Key("RequestWasSuccessful")] = result.RequestWasSuccessful;
        return object;
    }

    // Members absent from the JSON keep the values the result already has. A null flag counts as
    // absent, while a null shop is passed to its codec.
    static void Read(const engine::Json& json, bfn::liveops::ShopResult& result) {
        if (!json.is_object()) throw engine::JsonError("expected an object for the shop result");
        if (const auto shop = json.find(Key("Shop")); shop != json.end()) {
            try {
                engine::JsonCodec<Shop>::Read(*shop, result.Shop);
            } catch (const engine::JsonError& e) {
                // Rethrown with the member's key, so the error tells which member failed to read.
                throw e.InMember(Key("Shop"));
            }
        }
        if (const auto flag = json.find(Key("RequestWasSuccessful")); flag != json.end() && !flag->is_null()) {
            try {
                engine::JsonCodec<bool>::Read(*flag, result.RequestWasSuccessful);
            } catch (const engine::JsonError& e) {
                throw e.InMember(Key("RequestWasSuccessful"));
            }
        }
    }
};

}  // namespace

const engine::JsonFieldTable<ShopConfigurationResponse>& ShopConfigurationResponse::JsonFields() {
    // Built on the first call and shared by later ones; the returned reference stays valid until
    // the program ends.
    static const auto table = engine::MakeJsonFields<ShopConfigurationResponse>(
        BFN_JSON_FIELD_WITH(ShopConfigurationResponse, ShopResult, ShopResultJsonCodec));
    return table;
}

void ShopConfigurationResponse::RegisterOverridable() { bfn::OverridableRecordTypes::Register<ShopConfigurationResponse>(); }

bool IsGoodShopConfigurationResponse(const std::shared_ptr<ShopConfigurationResponse>& response) {
    return response && response->ShopResult.RequestWasSuccessful;
}

}  // namespace lexiburst
