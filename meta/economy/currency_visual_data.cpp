#include "meta/economy/currency_visual_data.h"

#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "engine/math/color_json.h"
#include "engine/media/sprite_atlas.h"
#include "meta/economy/economy_constants.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {
namespace {

using engine::Json;
using engine::JsonWriteContext;

// Authored as {"Color1": "#RRGGBB", ... "Color4": ...}; a colour left out
// keeps its default.
struct GradientColoursCodec {
    static constexpr const char* kKeys[] = {"Color1", "Color2", "Color3", "Color4"};
    static engine::Color* Slot(GradientColourContainer& c, int i) {
        engine::Color* slots[] = {&c.Color1, &c.Color2, &c.Color3, &c.Color4};
        return slots[i];
    }
    static Json Write(const GradientColourContainer& c, JsonWriteContext& ctx) {
        Json out = engine::EmptyJsonObject();
        const engine::Color* slots[] = {&c.Color1, &c.Color2, &c.Color3, &c.Color4};
        for (int i = 0; i < 4; ++i) out[kKeys[i]] = engine::JsonCodec<engine::Color>::Write(*slots[i], ctx);
        return out;
    }
    static void Read(const Json& json, GradientColourContainer& c) {
        if (!json.is_object()) throw engine::JsonError("a gradient colour container is an object");
        for (int i = 0; i < 4; ++i)
            if (const auto it = json.find(kKeys[i]); it != json.end() && !it->is_null())
                engine::JsonCodec<engine::Color>::Read(*it, *Slot(c, i));
    }
};

std::shared_ptr<engine::SpriteAtlas> atlas;
bool atlasLoaded = false;
const bool kReset = engine::ResetRegistry::Register([] {
    atlas.reset();
    atlasLoaded = false;
});

}  // namespace

const engine::JsonFieldTable<CurrencyVisualData>& CurrencyVisualData::JsonFields() {
    using M = CurrencyVisualData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("currencyIcon", &M::currencyIcon),
        JsonField("currencyRewardImage", &M::currencyRewardImage),
        JsonField<GradientColoursCodec>("affordableColours", &M::affordableColours),
        JsonField<GradientColoursCodec>("unaffordableColours", &M::unaffordableColours));
    return table;
}

std::shared_ptr<engine::Sprite> CurrencyVisualData::LoadSprite(std::string_view spriteName) {
    (void)kReset;
    if (!atlasLoaded) {
        atlasLoaded = true;
        atlas = engine::SpriteAtlas::Load(SpriteAtlas);
    }
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<CurrencyVisualData> GetCurrencyVisualDataQry::Execute(const std::string& currencyId) {
    return GetVisualDataQry::Execute<CurrencyVisualData>(EconomyConstants::VisualDataBaseKey_Currency, currencyId);
}

}  // namespace lexiburst
