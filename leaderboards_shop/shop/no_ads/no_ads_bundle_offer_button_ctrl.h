#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace lexiburst {

// The main menu's way to the no-ads offer, for a player who has seen an
// interstitial and may still buy the bundle. It shows itself again each
// time the path tab opens (and after the offer closes).
class NoAdsBundleOfferButtonCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void RefreshShowButton();
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Subscription _chaptersOpened;
};

}  // namespace lexiburst
