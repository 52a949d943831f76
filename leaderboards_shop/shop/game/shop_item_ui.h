#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "sdk/core/lifecycle/tickable_service.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace lexiburst {

class NoAdsBundleShopPurchasedCtrl;
class ShopItemView;

// What a card's first content grants.
enum class RewardType { coins = 0, remove_ads = 1 };

// One card of the game's shop: its name from the first content, the view
// filled through the shop controller, and a punch when tapped. A tap makes
// the card the coin flight's source and hands the item to the panel.
class ShopItemUI : public engine::Behaviour {
public:
    engine::Event<> onButtonClick;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::SceneObject> textureLoadingSpinner;
    // Set on the no-ads card only: its price or its owned tick.
    engine::Ref<NoAdsBundleShopPurchasedCtrl> noAdsBundleCtrl;

    void Setup(const bfn::liveops::ShopItem& item, bfn::ITickableService* tickService,
               std::function<void(const bfn::liveops::ShopItem&)> onClick);
    void OnItemClicked(const bfn::liveops::ShopItem& item);
    void Punch();

    const std::optional<bfn::liveops::ShopItem>& CurrentItem() const { return currentItem; }
    // Whether the card's picture is still on its way.
    bool IsLoadingPicture() const { return _loadingPicture; }
    bool IsPunching() const { return _punch != nullptr; }

    static constexpr float PunchScale = 0.85f;
    static constexpr float PunchSeconds = 0.1f;

protected:
    void OnDestroy() override;

private:
    ShopItemView* GetShopItemView();
    void StopPunch();
    // The offer's own picture, downloaded over http or https and capped as
    // the picture cache caps it; a newer set-up or the card's end cancels it.
    engine::Task<> LoadPictureAsync(bfn::liveops::ShopItem item, engine::CancellationToken cancellationToken);
    void EndPictureLoad();

    engine::Ref<ShopItemView> _shopItemView;
    engine::Subscription _itemClicked;
    std::function<void(const bfn::liveops::ShopItem&)> _onClickCallback;
    std::optional<bfn::liveops::ShopItem> currentItem;
    std::shared_ptr<engine::Tween> _punch;
    engine::CancellationTokenSource _pictureLoad;
    bool _loadingPicture = false;
};

}  // namespace lexiburst
