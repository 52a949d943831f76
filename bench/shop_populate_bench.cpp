// One population of a shop of 60 items in four sections whose pictures are
// all cached: the catalogue fetch, a section and an item view per entry,
// each picture read back from the cache (with the index's last-used writes)
// and each price formatted from the store's metadata.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "engine/media/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation_token.h"
#include "leaderboards_shop/shop/controller/shop_controller.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"
#include "leaderboards_shop/shop/pictures/shop_item_texture_providers.h"
#include "sdk/core/date_time/date_time_provider.h"

namespace {

using lexiburst::IShopItemView;
using lexiburst::IShopSectionView;

// Views that only keep what they are given; every instance is noted, so
// that each run can take away what it made.
std::vector<engine::SceneObject*>* gMade = nullptr;

// Stands in for an item's view: it keeps the formatted price and notes its scene object for the
// cleanup. Populate writes through gMade unchecked, so the benchmark must set that pointer before
// the controller runs.
class ItemView : public engine::Behaviour, public IShopItemView {
public:
    void Populate(const lexiburst::ShopItemViewData& data, bfn::ITickableService*) override {
        price = data.LocalizedPriceString;
        gMade->push_back(sceneObject());
    }
    std::string price;
};

// Supplies the item template through items, which the benchmark fills on the section template.
// AddItem keeps nothing, so the cleanup finds the items through gMade and not through their
// section.
class SectionView : public engine::Behaviour, public IShopSectionView {
public:
    bfn::flow::AssetSource<IShopItemView> items;
    bfn::flow::AssetSource<IShopItemView>& ItemViewSource() override { return items; }
    void Populate(const std::string&) override { gMade->push_back(sceneObject()); }
    void AddItem(IShopItemView*) override {}
};

// Counts the sections it is given, which is how the benchmark tells that the shop was built. The
// count returns to 0 only in ClearSections, so a repeated population ends at 4 only if that call
// comes before its sections are added.
class ShopView : public engine::Behaviour, public lexiburst::IShopView {
public:
    bfn::flow::AssetSource<IShopSectionView> sections;
    int added = 0;
    bfn::flow::AssetSource<IShopSectionView>& SectionViewSource() override { return sections; }
    void AddSection(IShopSectionView*) override { ++added; }
    void ClearSections() override { added = 0; }
    // Opening and closing are complete on return, so no animation adds frames to the measured
    // time.
    engine::Task<> OpenAsync() override { return engine::Task<>::CompletedTask(); }
    engine::Task<> CloseAsync() override { return engine::Task<>::CompletedTask(); }
    void SetInteractive(bool) override {}
    int SortingOrder() const override { return 0; }
    void SetSortingOrder(int) override {}
};

// Initialised for the effect of the call and never read. Being at namespace scope, both run before
// the benchmark makes its templates.
[[maybe_unused]] const bool kItemViewCopied = engine::CopiedBehaviours::Declare<ItemView>();
[[maybe_unused]] const bool kSectionViewCopied = engine::CopiedBehaviours::Declare<SectionView>();

// A store that answers at once: the task is already completed and carries the same shared shop on
// each fetch, so no waiting for a network is measured. Each product gets the same metadata, 799
// with two decimals for a price of 7.99.
class Store final : public lexiburst::IPurchasingManager {
public:
    std::shared_ptr<bfn::liveops::Shop> shop = std::make_shared<bfn::liveops::Shop>();
    engine::Task<bfn::liveops::ShopResult> FetchCatalog() override {
        return engine::Task<bfn::liveops::ShopResult>::FromResult(bfn::liveops::ShopResult{shop, true});
    }
    bfn::liveops::LiveOpsStoreProductMetadata GetProductMetadata(const std::string&) const override {
        return bfn::liveops::LiveOpsStoreProductMetadata("GBP 7.99", engine::Decimal(799, 2), "GBP");
    }
};

void BM_PopulateSixtyCachedItems(benchmark::State& state) {
    lexiburst::bench::BenchEngine engine;
    std::vector<engine::SceneObject*> made;
    // The views reach this local vector through the global pointer, which is cleared again at the
    // end because the vector dies with the function.
    gMade = &made;
    const bfn::SystemDateTimeProvider clock;
    auto cache = std::make_shared<lexiburst::ShopItemTextureCache>(clock);
    auto store = std::make_shared<Store>();
    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    // Items are dealt out in turn by i % 4, so each of the four sections gets 15: "Section 0"
    // holds items 0, 4, 8 and so on up to 56. The picture is cached under the very URL the item
    // carries, as a lookup by any other text would miss. All 60 entries share one texture.
    for (int i = 0; i < 60; ++i) {
        bfn::liveops::ShopItem item;
        item.CatalogProductId = static_cast<std::uint32_t>(i);
        item.ShopOffer = std::make_shared<bfn::liveops::ShopOffer>();
        item.ShopOffer->Price = bfn::liveops::ShopItemPrice{"product_" + std::to_string(i), {}};
        item.ShopOffer->ItemProduct = bfn::liveops::ItemProduct{};
        item.ShopOffer->ItemProduct->ImageUrl = "https://cdn.example.test/items/" + std::to_string(i) + ".png";
        cache->Add(item.ShopOffer->ItemProduct->ImageUrl, picture);
        store->shop->Sections["Section " + std::to_string(i % 4)].Items.push_back(item);
    }
    engine::SceneObject* itemTemplate = engine::SceneObject::Create("Item");
    itemTemplate->AddComponent<ItemView>();
    engine::SceneObject* sectionTemplate = engine::SceneObject::Create("Section");
    auto* section = sectionTemplate->AddComponent<SectionView>();
    section->items.Asset = itemTemplate;
    section->items.Guid = "item";
    auto* shopView = engine::SceneObject::Create("Shop")->AddComponent<ShopView>();
    shopView->sections.Asset = sectionTemplate;
    shopView->sections.Guid = "section";
    lexiburst::ShopController controller(shopView, nullptr, store, nullptr,
                                         std::make_shared<lexiburst::CachedShopItemTextureProvider>(cache));

    for (auto _ : state) {
        // The frames run here are part of the measured time, since the task may need the engine to
        // step before it completes. The result is read only after that.
        engine::Task<lexiburst::Result> task = controller.Populate(engine::CancellationToken::None());
        while (!task.IsCompleted()) engine.Frame();
        if (task.GetResult().IsError() || shopView->added != 4) state.SkipWithError("the shop was not built");
        // Taking the views away is kept out of the timing, along with the frame that follows. The
        // list must be emptied too, or the next run would destroy the same objects again. The
        // templates are separate objects and have to stay, as later runs use them.
        state.PauseTiming();
        for (engine::SceneObject* object : made) engine::Destroy(object);
        made.clear();
        engine.Frame();
        state.ResumeTiming();
    }
    gMade = nullptr;
}
BENCHMARK(BM_PopulateSixtyCachedItems)->Unit(benchmark::kMillisecond);

}  // namespace
