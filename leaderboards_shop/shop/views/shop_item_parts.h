#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/container.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace engine {
class Text;
}

namespace lexiburst {

// The ribbon of an extra-amount or more-value sale.
class ShopItemBadgeView : public bfn::pavilion::VisualComponent {
public:
    engine::Ref<engine::Text> badgeText;

    // Other sales, and offers on none, leave the text as it is.
    void Populate(const bfn::liveops::ShopOffer& offer);
    // A more-value sale's percents as the ribbon counts them: what is added
    // on top of the whole, so 150 shows 50 (100 and below as they are).
    static std::int32_t MoreValueShown(std::int32_t percents) { return percents > 100 ? percents - 100 : percents; }
};

// The banner across a card ("best_value" reads "best value").
class ShopItemLabelView : public bfn::pavilion::VisualComponent {
public:
    engine::Ref<engine::Text> bannerText;

    void Populate(const bfn::liveops::ShopOffer& offer);
};

// How many of one content a card gives, and how many more during a sale.
class ShopItemQuantityView : public bfn::pavilion::VisualComponent {
public:
    engine::Ref<engine::Text> _quantityLabel;
    engine::Ref<engine::Text> _extraAmountQuantityLabel;
    engine::Ref<engine::Text> _moreValueQuantityLabel;
    bfn::pavilion::Sequence _default;
    bfn::pavilion::Sequence _extraAmount;
    bfn::pavilion::Sequence _moreValue;

    void Populate(std::int64_t quantity);
    void ApplySaleExtraAmount(const bfn::liveops::ItemContent& saleContent);
    void ApplySaleMoreValue(const bfn::liveops::ItemContent& saleContent);
};

// One content of a card: its kind and its quantity.
class ShopItemContentView : public bfn::pavilion::Container {
public:
    engine::Ref<engine::Text> _itemTypeLabel;
    engine::Ref<ShopItemQuantityView> _quantityView;

    void Populate(const bfn::liveops::ItemContent& content);
    void ApplySaleExtraAmount(const bfn::liveops::ItemContent& saleContent);
    void ApplySaleMoreValue(const bfn::liveops::ItemContent& saleContent);
};

}  // namespace lexiburst
