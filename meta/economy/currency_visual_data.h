#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/records/color_containers.h"
#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace lexiburst {

// How a currency shows: its icon, the picture of a pile of it for rewards,
// and the colours of a price the player can or cannot pay. One record per
// currency in the "currency" database, under the currency id; the sprites
// are drawn with the board's items ("Sprites/board").
struct CurrencyVisualData : VisualDataModel {
    static constexpr std::string_view SpriteAtlas = "Sprites/board";

    std::string currencyIcon;
    std::string currencyRewardImage;
    GradientColourContainer affordableColours;
    GradientColourContainer unaffordableColours;

    // The named sprite of the currencies' atlas, read once per run; null
    // when the atlas or the sprite is missing.
    static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view spriteName);

    static const engine::JsonFieldTable<CurrencyVisualData>& JsonFields();
};

// The look of a currency; nullptr when it has none.
struct GetCurrencyVisualDataQry {
    static std::shared_ptr<CurrencyVisualData> Execute(const std::string& currencyId);
};

}  // namespace lexiburst
