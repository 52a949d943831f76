#pragma once

#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

// The card the player tapped last, so the coins of the item it grants fly
// from there. A card destroyed meanwhile reads as none.
struct ShopCoinFlyContext {
    static void SetPendingPurchaseSourceAnchor(engine::RectTransform* anchor) { _pendingPurchaseSourceAnchor = anchor; }
    static engine::RectTransform* ConsumePendingPurchaseSourceAnchor() {
        engine::RectTransform* anchor = _pendingPurchaseSourceAnchor.Get();
        _pendingPurchaseSourceAnchor = nullptr;
        return anchor;
    }

private:
    static inline engine::Ref<engine::RectTransform> _pendingPurchaseSourceAnchor;
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { _pendingPurchaseSourceAnchor = nullptr; });
};

}  // namespace lexiburst
