/*
 * Checks the shop controller, the item lookup and the granting of received rewards, with a fake
 * store that counts its fetches. Catalogue requests go through the controller, which keeps a good
 * result and asks again after an empty or failed one; the lookups share that result. Rewards enter
 * through the rewards manager and end in the coin balance, the saved no-ads flag and the coin
 * flight. Results of tasks are collected by stepping frames until they complete.
 */
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/get_shop_item_qry.h"
#include "leaderboards_shop/shop/game/shop_coin_fly_context.h"
#include "leaderboards_shop/shop/game/shop_constants.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "meta/economy/economy_progression_state.h"
#include "presentation/coin_fly/coin_fly_service.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_test::Catalog;
using shop_test::FakePurchasingManager;
using shop_test::Item;

bfn::liveops::ItemContent Content(std::string type, int quantity) {
    bfn::liveops::ItemContent content;
    content.ItemType = std::move(type);
    content.Quantity = quantity;
    return content;
}

class GameShopTest : public test::EngineTest {
protected:
    void SetUp() override {
        ctrl = engine::SceneObject::Create("Shop")->AddComponent<ShopCtrl>();
        // GetShopItemQry::Execute is handed no controller, so the setup stops here unless the one
        // just made is the shared instance.
        ASSERT_EQ(ShopCtrl::Instance(), ctrl);
        ctrl->SetServices(store, nullptr, rewards);
    }

    // Steps frames until the task completes, with a limit of 200, and then returns its result. A
    // task that does not finish in time fails the test at this point.
    template <typename T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 200));
        return task.GetResult();
    }

    std::shared_ptr<FakePurchasingManager> store = std::make_shared<FakePurchasingManager>();
    std::shared_ptr<DesktopRewardsManager> rewards = std::make_shared<DesktopRewardsManager>();
    ShopCtrl* ctrl = nullptr;

    // Counts lines whose level and whole message both match, each comparison adding 0 or 1. Unlike
    // Contains, this can tell one line from two.
    int CountLines(LogLevel level, std::string_view line) {
        int count = 0;
        for (const auto& entry : log().Entries()) count += entry.level == level && entry.message == line;
        return count;
    }
};

TEST_F(GameShopTest, AWholeCatalogueIsFetchedOnce) {
    store->shop = Catalog({{"coins", {Item(1)}}});
    EXPECT_TRUE(Await(ctrl->GetCatalog()).RequestWasSuccessful);
    EXPECT_TRUE(Await(ctrl->GetCatalog()).RequestWasSuccessful);
    // Both calls succeed but only the first reaches the store; the second is answered from the
    // catalogue already held.
    EXPECT_EQ(store->fetches, 1);
}

TEST_F(GameShopTest, AnEmptyOrFailedCatalogueIsAskedForAgain) {
    struct Case {
        const char* name;
        std::shared_ptr<bfn::liveops::Shop> shop;
        const char* line;
    };
    const std::vector<Case> cases{
        {"no sections", Catalog({}), "[IAP] No items available"},
        {"no catalogue", nullptr,
         "[ShopCtrl] Failed to load catalog: Failed to fetch the catalog from the server and no cached catalog was found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case starts its fetch count at 0, and SetServices puts it in place
        // of the previous one.
        auto fresh = std::make_shared<FakePurchasingManager>();
        fresh->shop = c.shop;
        ctrl->SetServices(fresh, nullptr, rewards);
        log().Clear();
        const auto first = Await(ctrl->GetCatalog());
        EXPECT_EQ(first.Shop, nullptr);
        EXPECT_FALSE(first.RequestWasSuccessful);
        // The table names no level, so the line may come as a warning or as an error.
        EXPECT_TRUE(log().ContainsSubstring(LogLevel::Warning, c.line) || log().ContainsSubstring(LogLevel::Error, c.line));
        // Nothing usable was kept from the first try, so this second ask must go to the store
        // again and bring the count to 2.
        Await(ctrl->GetCatalog());
        EXPECT_EQ(fresh->fetches, 2);
    }
}

TEST_F(GameShopTest, WithoutAStoreTheCatalogueIsEmpty) {
    ctrl->SetServices(nullptr, nullptr, nullptr);
    const auto result = Await(ctrl->GetCatalog());
    EXPECT_FALSE(result.RequestWasSuccessful);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ShopCtrl] purchasing manager is null, failed to get catalog"));
}

TEST_F(GameShopTest, AShopItemIsFoundByItsOffersProductId) {
    store->shop = Catalog({{"coins", {Item(1), Item(2)}}, {"no_ads", {Item(301)}}});
    // NoAdsBundleNumber is matched against the offer's product id, while the item found carries
    // catalogue id 301.
    const auto found = Await(GetShopItemQry::Execute(ShopConstants::NoAdsBundleNumber));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->CatalogProductId, 301u);

    // No offer has product id 77, so the lookup gives an empty result and an error line rather
    // than some other item.
    EXPECT_FALSE(Await(GetShopItemQry::Execute(77)).has_value());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[GetShopItemQry] Cannot find shop item for 77"));

    const auto bundle = Await(ctrl->GetNoAdsBundleItem());
    ASSERT_TRUE(bundle.has_value());
    EXPECT_EQ(bundle->CatalogProductId, 301u);
    // Three lookups, one of them without a match, share a single fetch. A missing item is no
    // reason to load the catalogue again.
    EXPECT_EQ(store->fetches, 1);
}

TEST_F(GameShopTest, TheNoAdsPriceComesFromTheStoreAndAMissingOneIsLogged) {
    store->shop = Catalog({{"no_ads", {Item(301)}}});
    // The catalogue lists the bundle, but the store does not sell it yet, so there is no price to
    // return.
    EXPECT_FALSE(Await(ctrl->GetNoAdsBundleProduct()).has_value());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "[ShopCtrl] Failed to fetch no ads PRODUCT METADATA: "));
    // Put on sale only after the failed ask. The next ask finds it, so a missing product is not
    // remembered.
    store->Sell(ShopConstants::NoAdsBundlePurchaseID, "£7.99", "7.99", "GBP");
    const auto product = Await(ctrl->GetNoAdsBundleProduct());
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->LocalizedPriceString(), "£7.99");
}

TEST_F(GameShopTest, AReceivedItemGrantsItsCoinsAndTheNoAdsFlagAndIsConsumed) {
    const int before = EconomyProgressionState::GetItemAmount("coins");
    auto* card = engine::SceneObject::Create("Card");
    // Set before the grant, because the grant takes the pending anchor for its coin flight; a
    // later consume then finds nothing.
    ShopCoinFlyContext::SetPendingPurchaseSourceAnchor(card->AddComponent<engine::RectTransform>());

    bfn::liveops::UserReward reward;
    reward.UserRewardId = 42;
    // One reward with three contents: 500 coins are added, remove_ads sets the owned flag, and
    // gems is a type the grant does not handle. The unknown type is logged, yet the other two are
    // still granted and the reward does not stay pending.
    reward.Content = {Content("coins", 500), Content("remove_ads", 1), Content("gems", 3)};
    rewards->Grant(reward, "desktop-1");

    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), before + 500);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[GrantIAPRewards] Unhandled IAP reward type 'gems'."));
    EXPECT_TRUE(rewards->PendingRewardIds().empty());
    EXPECT_EQ(ShopCoinFlyContext::ConsumePendingPurchaseSourceAnchor(), nullptr) << "the anchor was used";
    // One flight was asked for; without a flight config in this fixture it
    // says so instead of drawing.
    EXPECT_EQ(CountLines(LogLevel::Error, CoinFlyService::MissingConfigError), 1);

    // Written at once, not at the next deferred save.
    std::ifstream file(dataDir() / "adsEnabled" / "adsEnabled-progression.json");
    ASSERT_TRUE(file.good());
    // Reads the file back from disk, so the check does not rest on the state held in memory.
    const auto saved = engine::Json::parse(file);
    EXPECT_EQ(saved["hasBoughtNoAdsBundle"]["hasBoughtNoAdsBundle"], true);
}

TEST_F(GameShopTest, AnEmptyRewardGrantsNothing) {
    const int before = EconomyProgressionState::GetItemAmount("coins");
    // A null reward and a reward without contents are both accepted: the balance stays as it was
    // and no error is logged.
    GrantIAPRewardsCmd::Execute(nullptr);
    bfn::liveops::UserReward empty;
    GrantIAPRewardsCmd::Execute(&empty);
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), before);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
