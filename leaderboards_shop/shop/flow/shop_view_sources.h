#pragma once

#include <memory>

#include "leaderboards_shop/shop/controller/shop_views.h"
#include "sdk/engagement/flow/assets/asset_source.h"

namespace lexiburst {

// Where the shop state gets its three screens; set where the asset is
// authored.
struct ShopViewSources {
    std::shared_ptr<bfn::flow::AssetSource<IShopView>> ShopViewSource = std::make_shared<bfn::flow::AssetSource<IShopView>>();
    std::shared_ptr<bfn::flow::AssetSource<IShopStatusView>> StatusViewSource =
        std::make_shared<bfn::flow::AssetSource<IShopStatusView>>();
    std::shared_ptr<bfn::flow::AssetSource<IShopOverlayView>> OverlayViewSource =
        std::make_shared<bfn::flow::AssetSource<IShopOverlayView>>();
};

}  // namespace lexiburst
