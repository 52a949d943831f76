/*
 * Checks the shop panel from its three display states down to the cards it spawns and what tapping
 * one does. Some tests fill the panel straight from a catalogue, while others load through the
 * controller and the fake store, which shows how ownership and a missing catalogue change the
 * outcome. Refilling must reuse the section objects that still have items, so those tests compare
 * pointers before and after. The last tests follow a card's punch tween and a tap through the
 * purchase to the coin balance.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/rect_transform.h"
#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/get_shop_item_qry.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"
#include "leaderboards_shop/shop/game/shop_section_ui.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "meta/economy/economy_progression_state.h"
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using shop_test::Catalog;
using shop_test::FakePurchasingManager;
using shop_test::Item;
using Sections = std::vector<std::pair<std::string, std::vector<bfn::liveops::ShopItem>>>;

// Builds on the kit's Item and replaces its product with one whose single content is the given
// amount of coins.
bfn::liveops::ShopItem Coins(std::uint32_t id, int amount) {
    auto item = Item(id);
    bfn::liveops::ItemProduct product;
    bfn::liveops::CachedItemContent content;
    content.ItemType = "coins";
    content.Quantity = amount;
    product.ItemContent.push_back(content);
    item.ShopOffer->ItemProduct = product;
    return item;
}

class GameShopPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        shop_test::UseNoAdsConfig();

        // The controller gets its store and rewards before any panel exists. The store is given no
        // catalogue here, so a test that needs a successful load must set store->shop itself.
        ctrl = engine::SceneObject::Create("ShopCtrl")->AddComponent<ShopCtrl>();
        ctrl->SetServices(store, nullptr, rewards);
        auto* root = engine::SceneObject::Create("Shop");
        panel = root->AddComponent<ShopUIPanel>();
        panel->sectionsContainer = engine::SceneObject::Create("Sections", root);
        panel->sectionsContainer->AddComponent<engine::RectTransform>();
        panel->errorLoadingStoreContainer = engine::SceneObject::Create("Error", root);
        panel->loadingSpinner = engine::SceneObject::Create("Spinner", root);
        // Stands in for a prefab: each call builds a new section under the given parent. The
        // section is its own content parent, so its cards become its direct children.
        panel->sectionPrefab = [](engine::SceneObject* parent) {
            auto* section = engine::SceneObject::Create("Section", parent)->AddComponent<ShopSectionUI>();
            section->targetContentParent = section->sceneObject();
            // These labels are the section names used in the catalogues below, so each section
            // finds a visual entry with a way to make its cards.
            for (const char* label : {"coins", "bundles", "no_ads"}) {
                SectionVisualData visual;
                visual.sectionLabel = label;
                visual.itemPrefab = [](engine::SceneObject* cardParent) {
                    return engine::SceneObject::Create("Card", cardParent)->AddComponent<ShopItemUI>();
                };
                section->visualDataOptions.push_back(visual);
            }
            return section;
        };
    }

    // Returns plain pointers in the panel's order. They are good for comparing identity, but must
    // not be followed once their sections may have been destroyed.
    std::vector<ShopSectionUI*> SectionCards() const {
        std::vector<ShopSectionUI*> cards;
        for (const auto& section : panel->CurrentlySpawnedSections()) cards.push_back(section.Get());
        return cards;
    }
    // Goes straight to the panel, passing by the controller, the store and the loading states.
    void Fill(const Sections& sections) { panel->FillSections(Catalog(sections)->Sections); }

    std::shared_ptr<FakePurchasingManager> store = std::make_shared<FakePurchasingManager>();
    std::shared_ptr<DesktopRewardsManager> rewards = std::make_shared<DesktopRewardsManager>();
    ShopCtrl* ctrl = nullptr;
    ShopUIPanel* panel = nullptr;
};

TEST_F(GameShopPanelTest, EachStateShowsItsParts) {
    struct Case {
        ShopState state;
        bool sections, error, spinner;
    };
    // The error state keeps the sections container on beside the error part, whereas loading hides
    // it and shows only the spinner.
    for (const Case& c : {Case{ShopState::Loading, false, false, true}, Case{ShopState::Loaded, true, false, false},
                          Case{ShopState::Error, true, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        panel->SetState(static_cast<int>(c.state));
        EXPECT_EQ(panel->CurrentShopState(), c.state);
        EXPECT_EQ(panel->sectionsContainer->activeSelf(), c.sections);
        EXPECT_EQ(panel->errorLoadingStoreContainer->activeSelf(), c.error);
        EXPECT_EQ(panel->loadingSpinner->activeSelf(), c.spinner);
    }
    // A number that matches no state is refused with an exception instead of falling back to one
    // of the three.
    EXPECT_THROW(panel->SetState(3), std::out_of_range);
}

TEST_F(GameShopPanelTest, EmptySectionsLoseTheirCardsAndTheOthersKeepTheirs) {
    // One item per section, so taking that item away empties the section completely.
    const Sections full{{"coins", {Coins(1, 500)}}, {"bundles", {Coins(2, 100)}}, {"no_ads", {Coins(3, 1)}}};
    struct Case {
        const char* name;
        Sections sections;
        std::vector<std::size_t> kept;  // positions of the earlier cards still there, in order
    };
    // Traced for the middle case: positions 0 and 2 are kept, so the panel must list before[0] and
    // then before[2], and handle 1 must turn null. The last case empties two sections in one fill,
    // where removing by position could go astray if the indices shifted.
    const std::vector<Case> cases{
        {"nothing empties", full, {0, 1, 2}},
        {"the middle section empties", {{"coins", {Coins(1, 500)}}, {"bundles", {}}, {"no_ads", {Coins(3, 1)}}}, {0, 2}},
        {"two sections empty at once", {{"coins", {}}, {"bundles", {Coins(2, 100)}}, {"no_ads", {}}}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(full);
        const auto before = SectionCards();
        ASSERT_EQ(before.size(), 3u);
        // Taken while the sections are alive. Unlike the plain pointers, these handles can still
        // be asked after a section is destroyed, and then give null.
        const std::vector<engine::Ref<ShopSectionUI>> handles(before.begin(), before.end());
        Fill(c.sections);
        std::vector<ShopSectionUI*> expected;
        for (std::size_t position : c.kept) expected.push_back(before[position]);
        EXPECT_EQ(SectionCards(), expected) << "the same objects as before";
        for (ShopSectionUI* card : SectionCards()) EXPECT_EQ(card->SpawnedShopItems().size(), 1u);
        // The handles are checked only after a frame has run, so that the removal has had time to
        // take effect.
        StepFrame();
        for (std::size_t position = 0; position < before.size(); ++position) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), position) != c.kept.end();
            EXPECT_EQ(handles[position].Get() != nullptr, kept) << position;
        }
        // Back to the full catalogue for the next case: the lost positions
        // get new cards.
        Fill(full);
        ASSERT_EQ(SectionCards().size(), 3u);
    }
}

TEST_F(GameShopPanelTest, AnOwnedBundleHasNoCardButStaysInTheCatalogue) {
    store->shop = Catalog({{"coins", {Coins(1, 500)}}, {"no_ads", {Item(301)}}});
    // Bought before the load, so the panel already knows of the ownership when it fills its
    // sections.
    GetIAPRewardsQry::CollectNoAdsBundleReward();
    auto load = panel->LoadShopAsync(true);
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 100));
    EXPECT_EQ(panel->CurrentShopState(), ShopState::Loaded);
    EXPECT_EQ(SectionCards().size(), 1u) << "the no-ads section is empty once its card is gone";

    // The lookup goes by the offer's product id, not the catalogue id: item 301 answers to 1301,
    // just as item 1 shows as 1001 in the tap test. Finding it proves that only the card was left
    // out.
    auto found = GetShopItemQry::Execute(1301);
    ASSERT_TRUE(StepUntil([&] { return found.IsCompleted(); }, 100));
    EXPECT_TRUE(found.GetResult().has_value());
}

TEST_F(GameShopPanelTest, NoCatalogueShowsTheError) {
    // The store was given no catalogue, so the load completes and reports the failure through the
    // panel's state and the log.
    auto load = panel->LoadShopAsync(true);
    ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }, 100));
    EXPECT_EQ(panel->CurrentShopState(), ShopState::Error);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[ShopUIPanel] Failed to load catalog"));
}

TEST_F(GameShopPanelTest, APunchReturnsToScaleOneAndADestroyedCardLeavesNoTween) {
    auto* card = engine::SceneObject::Create("Card")->AddComponent<ShopItemUI>();
    card->Punch();
    // Three frames land inside the punch, where the scale is below 1. Thirty more are enough for
    // it to finish and settle at exactly 1.
    StepFrames(3);
    EXPECT_LT(card->sceneObject()->transform().localScale.x, 1.0f);
    StepFrames(30);
    EXPECT_FALSE(card->IsPunching());
    EXPECT_FLOAT_EQ(card->sceneObject()->transform().localScale.x, 1.0f);

    card->Punch();
    StepFrame();
    // Fetched before the destroy, since card must not be followed afterwards.
    auto& transform = card->sceneObject()->transform();
    engine::Destroy(card->sceneObject());
    StepFrame();
    // Kill is used for the count it returns: 0 means it found nothing running for this transform.
    EXPECT_EQ(engine::Tweens::Kill(&transform), 0) << "no tween is left on the card";
}

// The desktop's sandbox store grants a tapped card's contents at once and
// the grant is consumed.
TEST_F(GameShopPanelTest, TappingACardBuysItOnTheDesktop) {
    Fill({{"coins", {Coins(1, 500)}}});
    ShopItemUI* card = SectionCards().at(0)->SpawnedShopItems().at(0).Get();
    ASSERT_NE(card, nullptr);
    std::vector<std::string> transactions;
    // Notes the transaction ids in the order the grants arrive.
    auto seen = rewards->RewardReceived.Add(
        [&](const bfn::liveops::UserReward&, const std::string& id) { transactions.push_back(id); });
    const int before = EconomyProgressionState::GetItemAmount("coins");
    // Two taps with no frame between them. Neither the running punch nor the first purchase
    // swallows the second tap, so 500 coins are granted twice, making 1000, under two separate
    // transaction ids.
    card->OnItemClicked(*card->CurrentItem());
    card->OnItemClicked(*card->CurrentItem());
    EXPECT_EQ(EconomyProgressionState::GetItemAmount("coins"), before + 1000);
    EXPECT_EQ(transactions, (std::vector<std::string>{"desktop-1", "desktop-2"}));
    EXPECT_TRUE(rewards->PendingRewardIds().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Clicked item: Catalog Product ID 1, Product ID: 1001."));
    EXPECT_TRUE(card->IsPunching());
}

}  // namespace
}  // namespace lexiburst
