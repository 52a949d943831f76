/*
 * Fills the text parts of a shop card from offer and content records: ribbon, banner, quantity and
 * content line. Texts go out through Write, which skips a label that is not set. A content view
 * passes amounts on to its quantity view, where Populate resets to the default look, so a sale's
 * Apply call has to come after it.
 */
#include "leaderboards_shop/shop/views/shop_item_parts.h"

#include <string>

#include "engine/text/invariant_text.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"

namespace lexiburst {
namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace

void ShopItemBadgeView::Populate(const bfn::liveops::ShopOffer& offer) {
    if (const auto* extra = offer.ExtraAmountSale()) {
        Write(badgeText, engine::FormatInvariant(extra->ExtraAmount) + " " + "\n" + " EXTRA");
    } else if (const auto* more = offer.MoreValueSale()) {
        Write(badgeText, "<size=45>" + std::to_string(MoreValueShown(more->Percents)) + "%</size>" + "\n" + "<size=25>MORE</size>");
    }
}

// Blanks replace underscores in a copy, so the offer's own Label stays as ShopItemView compares
// it.
void ShopItemLabelView::Populate(const bfn::liveops::ShopOffer& offer) {
    std::string text = offer.Label;
    for (char& c : text)
        if (c == '_') c = ' ';
    Write(bannerText, std::move(text));
}

void ShopItemQuantityView::Populate(std::int64_t quantity) {
    Write(_quantityLabel, std::to_string(quantity));
    // A view filled earlier during an extra-amount sale would otherwise keep that amount.
    Write(_extraAmountQuantityLabel, {});
    PlayOn(_default, false);
}

void ShopItemQuantityView::ApplySaleExtraAmount(const bfn::liveops::ItemContent& saleContent) {
    Write(_extraAmountQuantityLabel, std::to_string(saleContent.Quantity));
    PlayOn(_extraAmount, false);
}

void ShopItemQuantityView::ApplySaleMoreValue(const bfn::liveops::ItemContent& saleContent) {
    Write(_moreValueQuantityLabel, std::to_string(saleContent.Quantity));
    PlayOn(_moreValue, false);
}

void ShopItemContentView::Populate(const bfn::liveops::ItemContent& content) {
    std::string type = ShopViewTexts::Translate("reward_types/" + content.ItemType);
    // An empty translation falls back to the raw type: "coins" without a text under
    // "reward_types/coins" reads "coins".
    Write(_itemTypeLabel, type.empty() ? content.ItemType : type);
    if (ShopItemQuantityView* quantity = _quantityView.Get()) quantity->Populate(content.Quantity);
}

void ShopItemContentView::ApplySaleExtraAmount(const bfn::liveops::ItemContent& saleContent) {
    if (ShopItemQuantityView* quantity = _quantityView.Get()) quantity->ApplySaleExtraAmount(saleContent);
}

void ShopItemContentView::ApplySaleMoreValue(const bfn::liveops::ItemContent& saleContent) {
    if (ShopItemQuantityView* quantity = _quantityView.Get()) quantity->ApplySaleMoreValue(saleContent);
}

}  // namespace lexiburst
