/*
 * Drives PurchasingManager's catalogue fetch, picture prefetch and price lookup against fakes,
 * then reads DesktopStore's product table directly. The catalogue fake answers with a finished
 * task, while picture fetches stay open until FinishAll, which lets a test tell work that was
 * started from work that was waited for. The fixture hands the same two fakes to each manager it
 * makes, so the catalogue fake must be set before the manager is asked. The store tests at the end
 * need no fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/tasks/task_completion_source.h"
#include "host_bridge/host/desktop_store.h"
#include "host_bridge/host/purchasing_manager.h"
#include "leaderboards_shop/shop/catalog/shop_catalog_cache.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using lexiburst::DesktopStore;
using lexiburst::PurchasingManager;
using lexiburst::ShopConfigurationResponse;
using lexiburst::ShopItemTexture;
using Response = std::shared_ptr<ShopConfigurationResponse>;

// The failure flag wins over any answer. The error travels inside the task instead of being thrown
// from the call, so the manager meets it when it looks at the result.
class FakeCatalogProvider final : public lexiburst::IShopCatalogProvider {
public:
    engine::Task<Response> FetchCatalog() override {
        if (failure) return engine::Task<Response>::FromException(std::make_exception_ptr(std::runtime_error("no route to the shop")));
        return engine::Task<Response>::FromResult(answer);
    }
    // Left null, it stands for a request that went through but brought no catalogue.
    Response answer;
    bool failure = false;
};

// Holds every picture fetch open until the test lets it go.
class PendingTextureProvider final : public lexiburst::IShopItemTextureProvider {
public:
    engine::Task<ShopItemTexture> GetShopItemTexture(bfn::liveops::ShopItem shopItem, engine::CancellationToken) override {
        // Recorded at the moment of the call, so the list shows which fetches were started, and in
        // what order, even while none has finished.
        asked.push_back(shopItem.CatalogProductId);
        pending.emplace_back();
        return pending.back().GetTask();
    }
    // Releases just the fetches asked for so far, each with a null picture; one asked for later
    // stays open until this is called again.
    void FinishAll() {
        for (auto& fetch : pending) fetch.TrySetResult(nullptr);
    }
    std::vector<std::uint32_t> asked;
    std::vector<engine::TaskCompletionSource<ShopItemTexture>> pending;
};

// Builds one section per inner list: {{1, 2}, {}, {3}} gives section-0 with items 1 and 2,
// section-1 with none, and section-2 with item 3.
Response Catalogue(const std::vector<std::vector<std::uint32_t>>& sections) {
    auto response = std::make_shared<ShopConfigurationResponse>();
    response->ShopResult.RequestWasSuccessful = true;
    response->ShopResult.Shop = std::make_shared<bfn::liveops::Shop>();
    int n = 0;
    for (const auto& ids : sections) {
        auto& section = response->ShopResult.Shop->Sections["section-" + std::to_string(n++)];
        for (const auto id : ids) section.Items.push_back(bfn::liveops::ShopItem{id, {}, {}, nullptr});
    }
    return response;
}

class PurchasingManagerTest : public lexiburst::test::EngineTest {
protected:
    // Lets the Info lines through, which the start-up test looks for in the log.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose); }

    // Each call brings a new, empty catalogue cache, so a catalogue fetched by one manager cannot
    // serve the next. The fakes are shared between them.
    std::shared_ptr<PurchasingManager> Manager() {
        std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> table;
        // The decimal is given as digits and scale: 199 with scale 2 is 1.99. The display text is
        // a separate value and keeps its comma.
        table.emplace("coins", bfn::liveops::LiveOpsStoreProductMetadata("1,99 €", engine::Decimal(199, 2), "EUR"));
        return std::make_shared<PurchasingManager>(std::make_shared<lexiburst::ShopCatalogCache>(), catalogue, pictures,
                                                   std::make_shared<DesktopStore>(std::move(table)));
    }

    std::shared_ptr<FakeCatalogProvider> catalogue = std::make_shared<FakeCatalogProvider>();
    std::shared_ptr<PendingTextureProvider> pictures = std::make_shared<PendingTextureProvider>();
};

TEST_F(PurchasingManagerTest, ThePrefetchAsksForEveryItemsPictureAtOnceAndWaitsForAll) {
    catalogue->answer = Catalogue({{1, 2}, {}, {3}});
    const auto manager = Manager();
    auto prefetch = manager->FetchAssetDependencies();
    // All three were asked for with no frame stepped and no picture finished, so the fetches do
    // not queue behind one another. The empty section adds nothing.
    EXPECT_EQ(pictures->asked, (std::vector<std::uint32_t>{1, 2, 3}));
    // Gives a prefetch that did not wait for its pictures the chance to complete, which the next
    // line would catch.
    StepFrames(2);
    EXPECT_FALSE(prefetch.IsCompleted());
    pictures->FinishAll();
    ASSERT_TRUE(StepUntil([&] { return prefetch.IsCompleted(); }));
    // Null pictures do not make the prefetch fail.
    EXPECT_TRUE(prefetch.IsCompletedSuccessfully());
}

TEST_F(PurchasingManagerTest, TheStartUpFetchStartsThePrefetchWithoutWaitingForIt) {
    catalogue->answer = Catalogue({{4, 5}});
    const auto manager = Manager();
    auto startUp = manager->FetchCatalogAtStartUp();
    // Completes while both picture fetches are still open, which shows that they are not awaited.
    ASSERT_TRUE(StepUntil([&] { return startUp.IsCompleted(); }));
    EXPECT_EQ(pictures->asked, (std::vector<std::uint32_t>{4, 5}));
    // Lets the prefetch run to its end inside the test, so that a warning it might log is there to
    // be counted.
    pictures->FinishAll();
    StepFrames(2);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(PurchasingManagerTest, TheStartUpFetchWithoutACatalogueNeverFailsAndPrefetchesNothing) {
    const struct {
        const char* name;
        Response answer;
        bool failure;
        LogLevel level;
        const char* line;
    } cases[] = {
        {"no catalogue yet", nullptr, false, LogLevel::Info,
         "[BFNSDK][Host]<PurchasingManager> No shop catalogue at start-up, its pictures are not prefetched: Failed to fetch "
         "the catalog from the server and no cached catalog was found."},
        {"failed request", nullptr, true, LogLevel::Warning,
         "[BFNSDK][Host]<PurchasingManager> The shop catalogue fetch at start-up failed, its pictures are not prefetched: no "
         "route to the shop"},
    };
    for (const auto& c : cases) {
        // Without this a line from the case before could satisfy the checks of this one. The list
        // of pictures asked for is not cleared, as it has to stay empty throughout.
        log().Clear();
        catalogue->answer = c.answer;
        catalogue->failure = c.failure;
        auto startUp = Manager()->FetchCatalogAtStartUp();
        ASSERT_TRUE(StepUntil([&] { return startUp.IsCompleted(); })) << c.name;
        // Even the failed request must end as a success: the error goes to the log as a warning
        // and does not fault the start-up task.
        EXPECT_TRUE(startUp.IsCompletedSuccessfully()) << c.name;
        EXPECT_TRUE(log().Contains(c.level, c.line)) << c.name;
        EXPECT_TRUE(pictures->asked.empty()) << c.name;
        EXPECT_EQ(log().Count(LogLevel::Error) + log().Count(LogLevel::Exception), 0u) << c.name;
    }
}

TEST_F(PurchasingManagerTest, ProductPricesComeFromTheStore) {
    const auto manager = Manager();
    const auto coins = manager->GetProductMetadata("coins");
    EXPECT_EQ(coins.LocalizedPriceString(), "1,99 €");
    EXPECT_EQ(coins.LocalizedPrice().ToString(), "1.99");
    EXPECT_EQ(coins.IsoCurrencyCode(), "EUR");
    // An unknown product is an exception, not empty metadata.
    EXPECT_THROW(manager->GetProductMetadata("gems"), lexiburst::UnknownStoreProductException);
}

TEST(DesktopStoreProducts, ThePackagedTableSellsTheNoAdsBundle) {
    const auto store = DesktopStore::FromResources();
    // Checked first so that an empty table is reported as such and not as one missing product.
    ASSERT_FALSE(store->Products().empty());
    const auto noAds = store->GetProductMetadata("7.99_pkg_lexi_bu_nc_no_ads");
    EXPECT_EQ(noAds.LocalizedPriceString(), "$7.99");
    EXPECT_EQ(noAds.LocalizedPrice().ToString(), "7.99");
    EXPECT_EQ(noAds.IsoCurrencyCode(), "USD");
}

TEST(DesktopStoreProducts, MalformedEntriesAreRefusedByName) {
    // The texts are all well-formed JSON, so the errors come from reading the products. The last
    // two cases use the number 1 as amount and get as far as the currency, where lower case and a
    // missing entry give the same message.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"([])", "not an object"},
        {R"({"p": 3})", "store product \"p\": not an object"},
        {R"({"p": {"amount": "1.00", "currency": "USD"}})", "store product \"p\": \"price\" is not a text"},
        {R"({"p": {"price": "$1", "amount": "one", "currency": "USD"}})", "store product \"p\": \"amount\" is not a decimal"},
        {R"({"p": {"price": "$1", "amount": true, "currency": "USD"}})", "store product \"p\": \"amount\" is not a decimal"},
        {R"({"p": {"price": "$1", "amount": 1, "currency": "usd"}})", "store product \"p\": \"currency\" is not an ISO currency code"},
        {R"({"p": {"price": "$1", "amount": 1}})", "store product \"p\": \"currency\" is not an ISO currency code"},
    };
    for (const auto& c : cases) {
        try {
            DesktopStore::ReadProducts(engine::ParseJson(c.json));
            // Records the failure and goes on, so one entry wrongly accepted does not hide the
            // cases after it.
            ADD_FAILURE() << c.json << " was read";
        } catch (const engine::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.json << ": " << e.what();
        }
    }
    // The accepted counterpart: a whole-number amount is valid and gains no decimals, giving "120"
    // and not "120.00".
    const auto read = DesktopStore::ReadProducts(engine::ParseJson(R"({"p": {"price": "¥120", "amount": 120, "currency": "JPY"}})"));
    EXPECT_EQ(read.at("p").LocalizedPrice().ToString(), "120");
}

}  // namespace
