/*
 * Maps the JSON record of a currency's look onto its struct and finds such records and their
 * sprites. A caller gets the record by currency id from GetCurrencyVisualDataQry, then passes one
 * of its sprite names to LoadSprite.
 */
#include "meta/economy/currency_visual_data.h"

#include "engine/json/json.h"
#include "engine/media/lazy_sprite_atlas.h"
#include "engine/media/sprite_atlas.h"
#include "foundation/records/gradient_colour_container_json.h"
#include "meta/economy/economy_constants.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {
namespace {

// One atlas object at file scope serves all LoadSprite calls; its path is constexpr, so it is
// ready before any static is built.
engine::LazySpriteAtlas atlas{CurrencyVisualData::SpriteAtlas};

}  // namespace

const engine::JsonFieldTable<CurrencyVisualData>& CurrencyVisualData::JsonFields() {
    using M = CurrencyVisualData;
    using engine::JsonField;
    // Built on the first call and kept; the two colour sets go through GradientColoursCodec, the
    // names are read as plain strings.
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("currencyIcon", &M::currencyIcon),
        JsonField("currencyRewardImage", &M::currencyRewardImage),
        JsonField<GradientColoursCodec>("affordableColours", &M::affordableColours),
        JsonField<GradientColoursCodec>("unaffordableColours", &M::unaffordableColours));
    return table;
}

std::shared_ptr<engine::Sprite> CurrencyVisualData::LoadSprite(std::string_view spriteName) {
    return atlas.Get(spriteName);
}

std::shared_ptr<CurrencyVisualData> GetCurrencyVisualDataQry::Execute(const std::string& currencyId) {
    return GetVisualDataQry::Execute<CurrencyVisualData>(EconomyConstants::VisualDataBaseKey_Currency, currencyId);
}

}  // namespace lexiburst
