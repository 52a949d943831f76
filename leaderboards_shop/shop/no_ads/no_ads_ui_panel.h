#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "foundation/ui/panel_data.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lexiburst {

// What the no-ads offer shows and sells.
struct NoAdsUIPanelData : PanelData {
    std::optional<bfn::liveops::ShopItem> noAdsBundleShopItem;
    std::string purchasePrice;
    bool isFromLobby = false;
};

// The no-ads bundle's offer. Whoever opened it hears back exactly once,
// when it hides (or at once when it was opened without its data). Its
// purchase button buys the bundle as the shop's card does.
class NoAdsUIPanel : public UIPanelCtrl {
public:
    NoAdsUIPanel();

    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::Text> purchaseButtonText;
    engine::Ref<engine::SceneObject> purchaseButtonLoadingSpinner;
    engine::Ref<engine::SceneObject> purchaseOverlay;
    engine::Ref<engine::SceneObject> purchaseButtonBoughtTick;

    // Keeps the action it is opened with until it hides.
    void Push(std::shared_ptr<PanelData> data, Callback onPushComplete) override;
    void Show(std::shared_ptr<PanelData> data, Callback onShowComplete) override;
    void Hide(Callback onHideComplete) override;

    // Buys the bundle: spinner and overlay while the store works, then the
    // tick once the grant has made the bundle owned, or the button back.
    void Purchase();

    static constexpr const char* MissingDataLogLine =
        "[NoAdsUIPanelData] Issue getting data for this panel, is null - CONFIGURE!";

protected:
    void OnInitialise() override;

private:
    void Configure();
    void ShowBought();

    Callback onComplete;
    bool _purchasing = false;
    bool _pushing = false;
};

}  // namespace lexiburst
