/*
 * Extends the base visual data's JSON field table with the text profile, so base fields and style
 * share one table.
 */
#include "foundation/records/text_color_profile_asset.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<TextColorProfileAsset>& TextColorProfileAsset::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<TextColorProfileAsset>(
        VisualDataModel::JsonFields(), engine::JsonField("textProfile", &TextColorProfileAsset::textProfile));
    return table;
}

}  // namespace lexiburst
