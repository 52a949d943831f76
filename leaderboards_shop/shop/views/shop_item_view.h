#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "leaderboards_shop/shop/views/shop_item_parts.h"
#include "leaderboards_shop/shop/views/shop_item_price_view.h"
#include "sdk/engagement/localization/package/localization_params.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/container.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lexiburst {

// One offer of the shop: picture, name, contents, price, sale badge and
// banner, purchase limit and a cooldown counting down by the second.
class ShopItemView : public bfn::pavilion::Container, public IShopItemView {
public:
    // Templates of the card's parts; a part whose template is missing is left out.
    std::optional<engine::Prefab> _contentViewPrefab;
    std::optional<engine::Prefab> _labelPrefab;
    std::optional<engine::Prefab> _badgePrefab;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::SceneObject> _contentContainer;
    engine::Ref<engine::SceneObject> _labelContainer;
    engine::Ref<engine::SceneObject> _badgeContainer;
    engine::Ref<ShopItemPriceView> _priceView;
    engine::Ref<bfn::pavilion::Button> _buyButton;
    engine::Ref<engine::Image> _image;
    engine::Ref<bfn::LocalizationParams> _purchaseLimitLabelParams;
    engine::Ref<bfn::LocalizationParams> _cooldownLabelParams;
    bfn::pavilion::Sequence _defaultState;
    bfn::pavilion::Sequence _cooldownState;
    bfn::pavilion::Sequence _expiredState;
    bfn::pavilion::Sequence _purchaseLimitState;
    bfn::pavilion::Sequence _noPurchaseLimitState;

    void Populate(const ShopItemViewData& viewData, bfn::ITickableService* tickableService) override;
    void PopulateNameLabel();
    void PopulateContentContainer();
    void PopulateImage();
    void PopulateImage(const ShopItemTexture& texture);

    const std::optional<ShopItemViewData>& Data() const { return _data; }
    std::int64_t CurrentCooldown() const { return _currentCooldown; }
    // Whether the card listens to the tickable service now.
    bool HasTickBinding() const { return _tickToken != 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSecondElapsed();
    void Bind();
    void Unbind();

    std::optional<ShopItemViewData> _data;
    bfn::ITickableService* _tickableService = nullptr;
    std::int64_t _currentCooldown = 0;
    engine::EventToken _tickToken = 0;
    engine::Subscription _buyClicked;
    // The parts made from templates, destroyed when the card is populated again.
    std::vector<engine::Ref<engine::SceneObject>> _parts;
};

}  // namespace lexiburst
