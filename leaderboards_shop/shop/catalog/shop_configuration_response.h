#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "sdk/liveops/modules/shop/shop_module.h"

namespace lexiburst {

// One catalogue answer as the shop's providers pass it on: the live-ops
// result, catalogue and whether the server request behind it succeeded.
// Stored and overridden as {"shop_result": {"shop": ..., "request_was_successful": ...}}.
struct ShopConfigurationResponse {
    bfn::liveops::ShopResult ShopResult;

    static const engine::JsonFieldTable<ShopConfigurationResponse>& JsonFields();

    // Lets the override table hold a replacement of this record. The table
    // rejects types it does not know, so this runs before it is first read.
    static void RegisterOverridable();
};

// Good enough to be kept and served: present and from a successful request.
// A missing catalogue still counts; the catalogue fetch refuses it.
bool IsGoodShopConfigurationResponse(const std::shared_ptr<ShopConfigurationResponse>& response);

}  // namespace lexiburst
