/*
 * Works out what a card's price and sale price labels say and writes them. Populate and
 * ApplySalePriceCut both run through WriteLabel, which fits the store's string to the label's
 * font, reads the game-currency amount from the given price and lets GetPriceLabelText pick by the
 * offer's price type. Populate empties the sale label, so ApplySalePriceCut has to follow it.
 */
#include "leaderboards_shop/shop/views/shop_item_price_view.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "leaderboards_shop/shop/views/shop_view_texts.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst {
namespace {

constexpr const char* kPound = "\xC2\xA3";                 // £
constexpr const char* kMisdecodedPound = "\xC3\x82\xC2\xA3";  // Â£, UTF-8 read as Latin-1

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// matched again. An empty `from` would match at every position and the loop would not end, so
// callers pass a non-empty one.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Strips ASCII blanks at both ends; a no-break space, being two other bytes in UTF-8, stays. Text
// made of blanks alone leaves first equal to last and gives an empty string, which IsWhiteSpace
// relies on.
std::string Trim(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && IsBlank(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

bool IsWhiteSpace(const std::string& text) { return Trim(text).empty(); }

// Each code point the font cannot draw becomes a blank; with `onlyTest`,
// whether there is any.
bool ReplaceMissing(std::string& text, const std::string& font, bool onlyTest) {
    std::string out;
    bool missing = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // Decoding moves `at` past the character, so `start` to `at` spans its original bytes,
        // which are copied below without encoding them again.
        const auto character = engine::DecodeUtf8(text, at);
        if (at == start) ++at;  // a byte that does not decode is passed on as it is
        if (character && !engine::TextMetrics::HasCharacter(*character, font)) {
            missing = true;
            if (onlyTest) return true;
            out += ' ';
            continue;
        }
        out.append(text, start, at - start);
    }
    // In test mode the caller's text stays untouched, so GetPriceText can still return it as it
    // was.
    if (!onlyTest) text = std::move(out);
    return missing;
}

std::string PriceTypeName(bfn::liveops::PriceType kind) {
    switch (kind) {
        case bfn::liveops::PriceType::None: return "None";
        case bfn::liveops::PriceType::PriceReal: return "PriceReal";
        case bfn::liveops::PriceType::PriceInGame: return "PriceInGame";
        case bfn::liveops::PriceType::Ads: return "Ads";
        case bfn::liveops::PriceType::Cash: return "Cash";
        case bfn::liveops::PriceType::Free: return "Free";
    }
    // A value outside the enum is named by its number, so the log still tells which one it was.
    return std::to_string(static_cast<int>(kind));
}

// The price's amount in game currency; none without a price or outside
// what a whole-number price can be.
std::optional<std::int32_t> GameCurrencyOf(const std::optional<bfn::liveops::ShopItemPrice>& price) {
    // No price counts as 0, so an in-game offer without one reads "0". An amount out of range
    // gives nullopt instead, which WriteLabel turns into an empty label.
    if (!price) return 0;
    try {
        return price->GameCurrency();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ShopItemPriceView::NormalizePriceString(const std::string& price, const engine::Decimal& amount, const std::string& currency) {
    if (currency != "GBP") return price;
    // Without a usable store string the price is built from the amount: 4.99 gives "£4.99".
    if (IsWhiteSpace(price)) return std::string(kPound) + amount.ToString();
    std::string text = price;
    // The order matters: both other spellings become the plain sign first, since the last
    // replacement looks for that sign when it drops the blank after it. "GBP 4.99" turns into "£
    // 4.99" and then "£4.99".
    ReplaceAll(text, "GBP", kPound);
    ReplaceAll(text, kMisdecodedPound, kPound);
    ReplaceAll(text, std::string(kPound) + " ", kPound);
    return Trim(text);
}

std::string ShopItemPriceView::GetPriceText(const std::string& price, const engine::Decimal& amount, const std::string& currency,
                                            const std::string& font) {
    std::string normalized = NormalizePriceString(price, amount, currency);
    // With no glyph query installed every font counts as one that adds the
    // glyphs it lacks, so the store's text stays.
    if (!ReplaceMissing(normalized, font, true)) return normalized;
    // The code rather than the sign: a font that lacks the sign draws letters.
    std::string fallback = currency + " " + amount.ToString();
    // This time the text itself is changed. For pounds in a font without the sign the result is
    // "GBP 4.99", provided the font has those letters and digits.
    ReplaceMissing(fallback, font, false);
    return fallback;
}

std::string ShopItemPriceView::GetPriceLabelText(bfn::liveops::PriceType kind, const std::string& priceText, std::int32_t gameCurrency) const {
    std::string text;
    switch (kind) {
        // None shares the free text. WriteLabel also passes None for a card without an offer, so
        // such a card reads as free.
        case bfn::liveops::PriceType::None:
        case bfn::liveops::PriceType::Free: text = ShopViewTexts::Translate(_freeTerm); break;
        case bfn::liveops::PriceType::PriceReal:
        case bfn::liveops::PriceType::Cash: text = priceText; break;
        case bfn::liveops::PriceType::PriceInGame: text = std::to_string(gameCurrency); break;
        case bfn::liveops::PriceType::Ads: text = ShopViewTexts::Translate(_adTerm); break;
        default: {
            // This method is const and cannot keep a logger, so a call made before WriteLabel has
            // stored one fetches its own.
            const auto logger = _logger ? _logger : bfn::LoggerFactory::Default()->GetLogger<ShopItemPriceView>();
            if (const bfn::ILogHandler* error = logger->Error())
                error->Log("Failed to set price label on " + (sceneObject() ? sceneObject()->name() : std::string()) + ": PriceType " +
                           PriceTypeName(kind) + " is not supported.");
        }
    }
    engine::Log::Info("[IAP - ShopitemPriceView] Final price gotten: " + text + " due to price type: " + PriceTypeName(kind));
    return text;
}

void ShopItemPriceView::WriteLabel(engine::Text* label, const ShopItemViewData& viewData, const std::string& priceString,
                                   const engine::Decimal& price, const std::optional<bfn::liveops::ShopItemPrice>& offerPrice) {
    if (!_logger) _logger = bfn::LoggerFactory::Default()->GetLogger<ShopItemPriceView>();
    const bfn::liveops::ShopOffer* offer = viewData.Item.ShopOffer.get();
    const bfn::liveops::PriceType kind = offer ? offer->PriceType : bfn::liveops::PriceType::None;
    // A null label still gets its text worked out; just the write at the end is skipped.
    const std::string priceText = GetPriceText(priceString, price, viewData.CurrencyCode, label ? label->font : std::string());
    const std::optional<std::int32_t> gameCurrency = GameCurrencyOf(offerPrice);
    // A game price too large to be one is shown as none rather than as a wrong number.
    const std::string text =
        kind == bfn::liveops::PriceType::PriceInGame && !gameCurrency ? std::string() : GetPriceLabelText(kind, priceText, gameCurrency.value_or(0));
    if (label) label->SetText(text);
}

void ShopItemPriceView::Populate(const ShopItemViewData& viewData) {
    const bfn::liveops::ShopOffer* offer = viewData.Item.ShopOffer.get();
    const std::string nameKey = offer && offer->ItemProduct ? offer->ItemProduct->DisplayNameKey : std::string();
    const std::string usd = offer && offer->CurrentPrice() ? offer->CurrentPrice()->UsdCurrency.ToString() : std::string();
    engine::Log::Info("[IAP - ShopitemPriceView] Populating " + nameKey + " with localized price: " + viewData.LocalizedPriceString +
                      " USD: " + usd);
    // The main label takes the offer's Price even during a sale; CurrentPrice above feeds the log
    // line alone. The reduced amount goes to the second label through ApplySalePriceCut.
    WriteLabel(_priceLabel.Get(), viewData, viewData.LocalizedPriceString, viewData.LocalizedPrice,
               offer ? offer->Price : std::optional<bfn::liveops::ShopItemPrice>());
    if (engine::Text* sale = _salePriceLabel.Get()) sale->SetText({});
    if (_default.HasSteps() && GetVisualObject()) PlayOn(_default, false);
}

void ShopItemPriceView::ApplySalePriceCut(const ShopItemViewData& viewData) {
    const bfn::liveops::ShopOffer* offer = viewData.Item.ShopOffer.get();
    const bfn::liveops::PriceCutSaleData* sale = offer ? offer->PriceCutSale() : nullptr;
    // The kind of price still comes from the offer, so a real-money offer shows the localized sale
    // string, while an in-game one shows the game currency of the sale's own price.
    WriteLabel(_salePriceLabel.Get(), viewData, viewData.LocalizedSalePriceString, viewData.LocalizedSalePrice,
               sale ? sale->Price : std::optional<bfn::liveops::ShopItemPrice>());
    if (_priceCut.HasSteps() && GetVisualObject()) PlayOn(_priceCut, false);
}

}  // namespace lexiburst
