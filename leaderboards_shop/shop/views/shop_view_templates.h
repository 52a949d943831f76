#pragma once

#include "engine/scene/scene_manager.h"
#include "leaderboards_shop/shop/flow/shop_view_sources.h"

namespace lexiburst {

// The shop's screens as templates: built in code, drawn with the "shop"
// atlas, registered under these paths so asset sources can name them.
struct ShopViewTemplates {
    static constexpr const char* ShopViewPath = "Shop/ShopView";
    static constexpr const char* SectionViewPath = "Shop/ShopSectionView";
    static constexpr const char* ItemViewPath = "Shop/ShopItemView";
    static constexpr const char* StatusViewPath = "Shop/ShopStatusView";
    static constexpr const char* OverlayViewPath = "Shop/ShopOverlayView";
    static constexpr const char* Atlas = "Sprites/shop";

    // The terms the templates show, with their English texts in the
    // package's term file.
    static constexpr const char* AdTerm = "shop/price_ad";
    static constexpr const char* FreeTerm = "shop/price_free";
    static constexpr const char* PurchaseLimitTerm = "shop/purchase_limit";
    static constexpr const char* CooldownTerm = "shop/cooldown";
    static constexpr const char* StoreNameTerm = "shop/store_name";

    static engine::Prefab ShopView();
    static engine::Prefab SectionView();
    static engine::Prefab ItemView();
    static engine::Prefab ContentView();
    static engine::Prefab LabelView();
    static engine::Prefab BadgeView();
    static engine::Prefab StatusView();
    static engine::Prefab OverlayView();

    // Registers the five screens under their paths; again replaces them.
    static void Register();
    // Sources naming the registered screens.
    static ShopViewSources Sources();
};

}  // namespace lexiburst
