#pragma once

#include <string>
#include <vector>

#include "leaderboards_shop/shop/game/section_visual_data.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {
class ShopUIPanel;
}

namespace lexiburst::app {

// The game's shop panel as the scenes hold it: the shop screen's template
// with the panel over it, its sections and cards drawn with the shop's art.
struct ShopPanelBuilder {
    // The names scripted checks and controllers find the parts by.
    static constexpr const char* PanelName = "ShopPanel";
    static constexpr const char* CloseButtonName = "ShopClose";
    static constexpr const char* SpinnerName = "ShopSpinner";
    static constexpr const char* ErrorName = "ShopError";
    // On the no-ads card only: the bundle's price line and the tick shown
    // once the bundle is owned, both left for its controller to drive.
    static constexpr const char* NoAdsPriceLabelName = "NoAdsPrice";
    static constexpr const char* NoAdsTickName = "NoAdsOwnedTick";

    // Where the panel's frame stands on its canvas.
    struct Insets {
        float bottom = 120.0f;
        float top = 120.0f;
    };

    // The panel under the scene's panel canvas, hidden until shown.
    static ShopUIPanel* Build(engine::SceneObject& canvas, Insets insets);

    // The packaged looks of the catalogue's sections, by title: "coins",
    // "bundles" and "no_ads".
    static std::vector<SectionVisualData> SectionVisuals();

    // A card's buy button is named after its section and position
    // ("ShopBuy_coins_0"), so a script can press one card of several.
    static std::string BuyButtonName(const std::string& section, std::size_t position);
};

}  // namespace lexiburst::app
