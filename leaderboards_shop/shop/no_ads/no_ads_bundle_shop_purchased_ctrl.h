#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace bfn::pavilion {
class Button;
}

namespace lexiburst {

// The no-ads card's owned state: the price and a live button while the
// bundle may be bought, the tick and a dead button once it is owned.
class NoAdsBundleShopPurchasedCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> purchasedTick;
    engine::Ref<engine::SceneObject> purchaseButtonText;
    engine::Ref<bfn::pavilion::Button> purchaseButton;

    void RefreshPurchasedState();

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
