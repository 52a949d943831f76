/*
 * Provides fakes for the shop's views, purchasing manager and picture provider, along with short
 * builders for offers, items and catalogues. The views and the picture provider write lines into a
 * shared Journal, so a test can compare the order of events across all of them. ViewTemplates
 * builds the section and item objects that the asset sources copy. The manager and the provider
 * answer from fields the test sets, with tasks already complete except for one picture fetch that
 * can be held back.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"
#include "leaderboards_shop/shop/controller/shop_views.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace shop_test {

// What the fakes did, in order, as short lines ("section Coins", "item 7").
using Journal = std::vector<std::string>;

class FakeItemView : public engine::Behaviour, public lexiburst::IShopItemView {
public:
    std::shared_ptr<Journal> journal;
    std::optional<lexiburst::ShopItemViewData> data;
    bfn::ITickableService* tickableService = nullptr;

    // The journal must be set before this call, as it is used without a check. The view data is
    // kept as a copy, so a test can inspect it after the caller's own is gone.
    void Populate(const lexiburst::ShopItemViewData& viewData, bfn::ITickableService* tickable) override {
        data = viewData;
        tickableService = tickable;
        journal->push_back("item " + std::to_string(viewData.Item.CatalogProductId));
    }
    void OnDestroy() override {
        // A view destroyed before it was populated has no product id to name and writes the plain
        // line instead. A view without a journal writes nothing.
        if (journal) journal->push_back(data ? "destroyed item " + std::to_string(data->Item.CatalogProductId) : "destroyed item view");
    }
};

class FakeSectionView : public engine::Behaviour, public lexiburst::IShopSectionView {
public:
    std::shared_ptr<Journal> journal;
    bfn::flow::AssetSource<lexiburst::IShopItemView> itemViewSource;
    std::string name;
    // In the order they were added. The pointers do not own the views and dangle once an item view
    // is destroyed.
    std::vector<lexiburst::IShopItemView*> items;

    bfn::flow::AssetSource<lexiburst::IShopItemView>& ItemViewSource() override { return itemViewSource; }
    void Populate(const std::string& sectionNameKey) override {
        name = sectionNameKey;
        journal->push_back("section " + sectionNameKey);
    }
    // Writes no journal line of its own; an item shows up there through its view's Populate.
    void AddItem(lexiburst::IShopItemView* itemView) override { items.push_back(itemView); }
    void OnDestroy() override {
        if (journal) journal->push_back("destroyed section " + name);
    }
};

// These run during static initialisation and declare both fakes to the engine as behaviours that
// can be copied. Being inline, they are one variable each however many tests include this header,
// and maybe_unused is there because nothing reads them.
[[maybe_unused]] inline const bool kFakeItemViewCopied = engine::CopiedBehaviours::Declare<FakeItemView>();
[[maybe_unused]] inline const bool kFakeSectionViewCopied = engine::CopiedBehaviours::Declare<FakeSectionView>();

// The templates that the sources copy.
struct ViewTemplates {
    // Plain pointers to scene objects; this struct does not destroy them.
    engine::SceneObject* section = nullptr;
    engine::SceneObject* item = nullptr;

    explicit ViewTemplates(const std::shared_ptr<Journal>& journal) {
        // The item template comes first because the section's source points to it below.
        item = engine::SceneObject::Create("ItemTemplate");
        item->AddComponent<FakeItemView>()->journal = journal;
        section = engine::SceneObject::Create("SectionTemplate");
        auto* sectionView = section->AddComponent<FakeSectionView>();
        sectionView->journal = journal;
        sectionView->itemViewSource.Asset = item;
        sectionView->itemViewSource.Guid = "item-view";
    }
};

// A status view that notes each message with the count of error lines
// logged by then.
class FakeStatusView : public engine::Behaviour, public lexiburst::IShopStatusView {
public:
    // Taken at the moment of the call. The error count lets a test check that a failure was logged
    // before the player saw its message.
    struct Shown {
        int errorCode;
        std::optional<std::string> info;
        std::size_t errorsLoggedBefore;
    };
    std::shared_ptr<Journal> journal;
    std::vector<Shown> shown;
    // Starts as a function that returns zero, since calling an empty std::function would throw. A
    // test that cares about the order puts its log's count here.
    std::function<std::size_t()> countErrors = [] { return std::size_t{0}; };
    int sortingOrder = 0;

    engine::Task<> DisplayErrorMessage(int errorCode, std::optional<std::string> info) override {
        shown.push_back({errorCode, info, countErrors()});
        if (journal) journal->push_back("status " + std::to_string(errorCode));
        // Already complete, so code that awaits the message goes on without anyone closing it.
        return engine::Task<>::CompletedTask();
    }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
};

inline std::shared_ptr<bfn::liveops::ShopOffer> Offer(std::uint32_t productId, std::string storeProductId = {}) {
    auto offer = std::make_shared<bfn::liveops::ShopOffer>();
    offer->ProductId = productId;
    offer->PriceType = bfn::liveops::PriceType::PriceReal;
    // Without a store id the price is left unset, which gives an offer the store has no product
    // for.
    if (!storeProductId.empty()) offer->Price = bfn::liveops::ShopItemPrice{std::move(storeProductId), {}};
    return offer;
}

inline bfn::liveops::ShopItem Item(std::uint32_t catalogProductId, std::string storeProductId = {}) {
    bfn::liveops::ShopItem item;
    item.CatalogProductId = catalogProductId;
    // The offer's product id is kept apart from the catalogue id, so mixing them up shows: item 7
    // carries offer 1007.
    item.ShopOffer = Offer(catalogProductId + 1000, std::move(storeProductId));
    return item;
}

// A catalogue of named sections of the given items.
inline std::shared_ptr<bfn::liveops::Shop> Catalog(
    const std::vector<std::pair<std::string, std::vector<bfn::liveops::ShopItem>>>& sections) {
    auto shop = std::make_shared<bfn::liveops::Shop>();
    // Assigns instead of appending, so a later section of the same name replaces the items of the
    // earlier one.
    for (const auto& [name, items] : sections) shop->Sections[name].Items = items;
    return shop;
}

// The store and the catalogue as a test sets them.
class FakePurchasingManager final : public lexiburst::IPurchasingManager {
public:
    // While this is null, FetchCatalog fails.
    std::shared_ptr<bfn::liveops::Shop> shop;
    std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> products;
    int fetches = 0;

    engine::Task<bfn::liveops::ShopResult> FetchCatalog() override {
        ++fetches;
        // The failure travels inside the task and is not thrown from the call, so it surfaces
        // where the caller awaits. The fetch has been counted by then.
        if (!shop) return engine::Task<bfn::liveops::ShopResult>::FromException(
            std::make_exception_ptr(lexiburst::ShopCatalogFetchException()));
        return engine::Task<bfn::liveops::ShopResult>::FromResult(bfn::liveops::ShopResult{shop, true});
    }
    bfn::liveops::LiveOpsStoreProductMetadata GetProductMetadata(const std::string& storeProductId) const override {
        const auto it = products.find(storeProductId);
        // Ids that were not registered through Sell throw, so a test must register each product
        // whose price is looked up.
        if (it == products.end()) throw lexiburst::UnknownStoreProductException(storeProductId);
        return it->second;
    }
    void Sell(const std::string& storeProductId, std::string text, const char* amount, std::string currency) {
        // The amount must be valid decimal text, because the parse result is dereferenced
        // unchecked. Selling the same id again replaces its text, amount and currency.
        products.insert_or_assign(storeProductId, bfn::liveops::LiveOpsStoreProductMetadata(
                                                      std::move(text), *engine::Decimal::Parse(amount), std::move(currency)));
    }
};

// Pictures at once, or, for the fetch numbered `holdFetch` (from 1), when
// the test releases it.
class FakePictureProvider final : public lexiburst::IShopItemTextureProvider {
public:
    std::shared_ptr<Journal> journal;
    int fetches = 0;
    // Zero holds nothing, because the counter is already at least 1 when it is compared. With 2,
    // the first fetch completes at once and the second waits for the test to complete `held`.
    int holdFetch = 0;
    engine::TaskCompletionSource<lexiburst::ShopItemTexture> held;
    lexiburst::ShopItemTexture picture = std::make_shared<engine::Texture2D>(2, 2);

    engine::Task<lexiburst::ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem item,
                                                                engine::CancellationToken) override {
        ++fetches;
        // Written when the picture is asked for, before the hold is decided, so the journal gives
        // the order of requests and not of deliveries.
        if (journal) journal->push_back("picture " + std::to_string(item.CatalogProductId));
        if (fetches == holdFetch) return held.GetTask();
        return engine::Task<lexiburst::ShopItemTexture>::FromResult(picture);
    }
};

}  // namespace shop_test
