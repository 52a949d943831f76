/*
 * Builds the shop's views from the catalogue and turns whatever goes wrong into an error code.
 * Populate wraps CreateViews, which fetches and filters the catalogue and then builds sections and
 * their items strictly one after another through CreateSectionView and CreateItemView. Each of
 * these two destroys its own unfinished view on failure and rethrows, so the exception climbs to
 * Populate, which clears the added sections and has DisplayError log and show the cause. Work is
 * suspended at many points, so the weakly held shop view and the cancellation token are tested
 * again after awaits.
 */
#include "leaderboards_shop/shop/controller/shop_controller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/tasks/operation_cancelled_exception.h"

namespace lexiburst {
namespace {

constexpr std::string_view Pound = "\xC2\xA3";
// The pound sign's UTF-8 bytes read as Latin-1 and encoded again.
constexpr std::string_view MisdecodedPound = "\xC3\x82\xC2\xA3";
constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr const char* ShopViewGone = "The shop view was destroyed while the shop was being built";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Only ASCII letters are folded, independent of the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty match is found at every
// position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Blanks and the no-break space a store puts between sign and amount.
std::string Trim(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    // Passes repeat until one removes nothing, because blanks and no-break spaces can alternate.
    // For a no-break space, a blank and "5", the first pass drops the no-break space, the second
    // the blank, and the third ends the loop.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        while (!text.empty() && isSpace(text.front())) text.erase(0, 1), trimmed = true;
        while (!text.empty() && isSpace(text.back())) text.pop_back(), trimmed = true;
        if (text.starts_with(NoBreakSpace)) text.erase(0, NoBreakSpace.size()), trimmed = true;
        if (text.ends_with(NoBreakSpace)) text.resize(text.size() - NoBreakSpace.size()), trimmed = true;
    }
    return text;
}

// An exception_ptr can only be looked into by rethrowing it. It must not be null; the callers pass
// a caught exception or test it first.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
}

// C++ keeps no stack trace on an exception; its type is what tells one
// failure from another in the log.
std::string KindOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // Through a reference, typeid gives the thrown object's own type, not std::exception.
        return engine::TypeName(typeid(error));
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// A missing filter is replaced by one without a list, so CreateViews can call it unchecked. The
// views, the catalogue service and the picture provider may be null here and are tested where they
// are used.
ShopController::ShopController(IShopView* shopView, IShopStatusView* statusView,
                               std::shared_ptr<IPurchasingManager> purchasingManager, bfn::ITickableService* tickableService,
                               std::shared_ptr<IShopItemTextureProvider> shopItemTextureProvider,
                               std::shared_ptr<ISectionFilter> sectionFilter)
    : _shopView(shopView),
      _statusView(statusView),
      _purchasingManager(std::move(purchasingManager)),
      _tickableService(tickableService),
      _shopItemTextureProvider(std::move(shopItemTextureProvider)),
      _sectionFilter(sectionFilter ? std::move(sectionFilter) : std::make_shared<SectionFilter>()),
      _logger(bfn::LoggerFactory::Default()->GetLogger<ShopController>()) {}

engine::Task<Result> ShopController::Populate(engine::CancellationToken cancellationToken) {
    Result result;
    // The handlers only record the failure, since co_await is not allowed inside a catch block;
    // the message is awaited after them.
    try {
        result = co_await CreateViews(cancellationToken);
    } catch (const engine::OperationCancelledException& cancelled) {
        result = Result{ErrorCode::OperationCancelled, cancelled.what(), std::current_exception()};
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // Whatever is not a cancellation ends up under this code, including a missing collaborator
        // or a view destroyed halfway.
        result = Result{ErrorCode::FailedToFetchCatalog, MessageOf(failure), failure};
    }
    if (result.IsError()) {
        if (_shopView) _shopView->ClearSections();
        // A cancelled population removes its sections too, but shows and logs nothing.
        if (result.ErrorCode != ErrorCode::OperationCancelled) co_await DisplayError(result);
    }
    co_return result;
}

engine::Task<Result> ShopController::CreateViews(engine::CancellationToken cancellationToken) {
    if (!_shopView) throw std::logic_error("The shop controller has no shop view to fill");
    if (!_purchasingManager) throw std::logic_error("The shop controller has no catalogue service");
    if (!_shopItemTextureProvider) throw std::logic_error("The shop controller has no picture provider");
    // Sections of an earlier population go first, or a second call would add to them.
    _shopView->ClearSections();
    const bfn::liveops::ShopResult catalog = co_await _purchasingManager->FetchCatalog();
    // The fetch takes no token, so a cancellation during it is noticed only here.
    cancellationToken.ThrowIfCancellationRequested();
    if (!catalog.Shop) throw ShopCatalogFetchException();
    // Shares the catalogue's ownership, so a filter that keeps everything
    // hands back the catalogue's own map.
    const std::shared_ptr<const ShopSections> sections =
        _sectionFilter->FilterSections(std::shared_ptr<const ShopSections>(catalog.Shop, &catalog.Shop->Sections));
    // A null map from the filter counts as having no items, just like sections that are all empty.
    const bool anyItem = sections && std::any_of(sections->begin(), sections->end(),
                                                 [](const auto& entry) { return !entry.second.Items.empty(); });
    // Returned without an exception, so DisplayError shows a message for it but writes no log
    // entry.
    if (!anyItem) co_return Result{ErrorCode::NoProductsAvailable, std::nullopt, nullptr};
    for (const auto& [name, section] : *sections) {
        // A section without items gets no view, even when others are shown.
        if (section.Items.empty()) continue;
        IShopSectionView* sectionView = co_await CreateSectionView(section, name, cancellationToken);
        // The shop view may have been destroyed while the section was being built.
        if (!_shopView) throw std::runtime_error(ShopViewGone);
        _shopView->AddSection(sectionView);
    }
    co_return Result{};
}

// The section and name are references into the catalogue map, which CreateViews keeps alive while
// it awaits this call.
engine::Task<IShopSectionView*> ShopController::CreateSectionView(const bfn::liveops::ShopSection& section,
                                                                  const std::string& name,
                                                                  engine::CancellationToken cancellationToken) {
    if (!_shopView) throw std::runtime_error(ShopViewGone);
    // A copy of the handle: it makes and destroys the same instances, and
    // stays usable should the shop view go while this section is built.
    bfn::flow::AssetSource<IShopSectionView> source = _shopView->SectionViewSource();
    IShopSectionView* sectionView = co_await source.GetInstanceAsync(bfn::flow::AssetScope::Transient);
    if (!sectionView) throw std::runtime_error("The section view source gave no section view");
    // A view made here but never added to the shop would outlive the
    // clearing of the sections, so a failure takes it away again.
    std::exception_ptr failure;
    try {
        // Tested inside the try block, so that a cancellation also destroys the instance just
        // made.
        cancellationToken.ThrowIfCancellationRequested();
        sectionView->Populate(name);
        for (const bfn::liveops::ShopItem& item : section.Items) {
            IShopItemView* itemView = co_await CreateItemView(*sectionView, item, cancellationToken);
            sectionView->AddItem(itemView);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // An item view that failed has already been destroyed by CreateItemView; what is left to
        // remove is the section view.
        source.DestroyInstance(sectionView);
        std::rethrow_exception(failure);
    }
    co_return sectionView;
}

// The item is taken by value, so it stays valid across the awaits. The section view is used only
// before the first of them, to copy its item source.
engine::Task<IShopItemView*> ShopController::CreateItemView(IShopSectionView& sectionView, bfn::liveops::ShopItem item,
                                                            engine::CancellationToken cancellationToken) {
    bfn::flow::AssetSource<IShopItemView> source = sectionView.ItemViewSource();
    IShopItemView* itemView = co_await source.GetInstanceAsync(bfn::flow::AssetScope::Transient);
    if (!itemView) throw std::runtime_error("The item view source gave no item view");
    std::exception_ptr failure;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        ShopItemTexture picture = co_await _shopItemTextureProvider->GetShopItemTexture(item, cancellationToken);
        // Tested again because a picture may still arrive after the cancellation; the card is then
        // not filled.
        cancellationToken.ThrowIfCancellationRequested();
        itemView->Populate(CreateShopItemViewData(item, std::move(picture)), _tickableService);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        source.DestroyInstance(itemView);
        std::rethrow_exception(failure);
    }
    co_return itemView;
}

ShopItemViewData ShopController::CreateShopItemViewData(const bfn::liveops::ShopItem& data,
                                                        ShopItemTexture downloadedImage) const {
    static const std::optional<bfn::liveops::ShopItemPrice> noPrice;
    const bfn::liveops::ShopOffer* offer = data.ShopOffer.get();
    const ShopItemPrices regular = GetItemPrices(offer ? offer->Price : noPrice);
    // Starts as the regular price, so an item without a price cut shows the same value in both
    // places. Other kinds of sale leave it unchanged.
    ShopItemPrices sale = regular;
    if (offer && offer->SaleType() == bfn::liveops::SaleType::PriceCut) {
        const bfn::liveops::PriceCutSaleData* priceCut = offer->PriceCutSale();
        // A price cut that carries no data gives empty sale prices, not the regular ones.
        sale = GetItemPrices(priceCut ? priceCut->Price : noPrice);
    }
    return ShopItemViewData{data,
                            std::move(downloadedImage),
                            regular.LocalizedPriceString,
                            regular.LocalizedPrice,
                            sale.LocalizedPriceString,
                            sale.LocalizedPrice,
                            sale.CurrencyCode};
}

ShopItemPrices ShopController::GetItemPrices(const std::optional<bfn::liveops::ShopItemPrice>& shopItemPrice) const {
    // The catalogue record reads an absent store id as an empty one, and
    // the store sells nothing under an empty id.
    if (!shopItemPrice || shopItemPrice->StoreProductId.empty()) return ShopItemPrices{};
    // Reached only with a store id, so items without a price can be built with no price service.
    if (!_purchasingManager) throw std::logic_error("The shop controller has no price service");
    const bfn::liveops::LiveOpsStoreProductMetadata metadata =
        _purchasingManager->GetProductMetadata(shopItemPrice->StoreProductId);
    ShopItemPrices prices{metadata.LocalizedPriceString(), metadata.LocalizedPrice(), metadata.IsoCurrencyCode()};
    // Only pound prices are rewritten; other currencies keep the store's text. "GBP 4.99" becomes
    // the sign, a blank and 4.99. A bare "4.99" has no sign after the replacements, so it is
    // rebuilt as the sign followed directly by the decimal price.
    if (EqualsIgnoringCase(prices.CurrencyCode, "GBP")) {
        std::string text = prices.LocalizedPriceString;
        ReplaceAll(text, "GBP", Pound);
        // The misread form ends in the real sign's two bytes, so the search for the sign below
        // would succeed on it and leave the stray bytes in front.
        ReplaceAll(text, MisdecodedPound, Pound);
        text = Trim(std::move(text));
        // Digits with "." and no grouping, as every number the game writes.
        if (text.find(Pound) == std::string::npos) text = std::string(Pound) + prices.LocalizedPrice.ToString();
        prices.LocalizedPriceString = std::move(text);
    }
    return prices;
}

// The result is held by reference; Populate keeps it in its own frame until this task has ended.
engine::Task<> ShopController::DisplayError(const Result& result) {
    if (!result.IsError()) co_return;
    if (result.Exception) {
        if (const bfn::ILogHandler* error = _logger->Error())
            error->Log(MessageOf(result.Exception) + "\n" + KindOf(result.Exception));
    }
    // Awaited, so a failed population completes only after the message does. Without a status view
    // the caller still gets the error in the returned result.
    if (_statusView) co_await _statusView->DisplayErrorMessage(result.ErrorCode, result.Info);
}

}  // namespace lexiburst
