/*
 * Tests the no-ads bundle offer from its pacing rules through the popup, the lobby button and the
 * shop card to the moment it follows an interstitial. The fixtures built on NoAdsTest run at a
 * clock pinned to 2025-03-14 09:05:07 UTC, so the age of a stored show can be worked out by hand.
 * OfferScene supplies the shop, a fake store and the panels; a test arranges these, runs a command
 * or clicks, steps frames where needed, and reads the panels, the log and the stored settings.
 * Completion callbacks are counted rather than flagged, so a second call would be noticed.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/net/network_reachability.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/settings/stored_settings_service.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "host_bridge/ads/ad_placement_ids.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"
#include "host_bridge/host/rewards_manager.h"
#include "leaderboards_shop/shop/game/get_iap_rewards_qry.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/game/shop_constants.h"
#include "leaderboards_shop/shop/game/shop_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_offer_button_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_bundle_shop_purchased_ctrl.h"
#include "leaderboards_shop/shop/no_ads/no_ads_ui_panel.h"
#include "leaderboards_shop/shop/no_ads/open_no_ads_bundle_popup_offer_cmd.h"
#include "meta/main_menu/main_menu_events.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/ads/ads_test_fixture.h"
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::DateTime;
using engine::LogLevel;
using shop_test::UseNoAdsConfig;

// The same ID goes into the catalogue item and into the fake store's price list, which is how the
// offer finds a price for the item. If the two differed, the offer would end with the
// missing-price error.
constexpr const char* kNoAdsStoreId = ShopConstants::NoAdsBundlePurchaseID;

// The bundle as the catalogue lists it: its offer sells the store's no-ads
// product and removes ads.
bfn::liveops::ShopItem Bundle() {
    auto item = shop_test::Item(4, kNoAdsStoreId);
    item.ShopOffer->ProductId = ShopConstants::NoAdsBundleNumber;
    bfn::liveops::ItemProduct product;
    bfn::liveops::CachedItemContent content;
    // This content is what a purchase grants. With the list emptied, buying leaves the ads on and
    // the button usable, as APurchaseThatGrantsNothingGivesTheButtonBack shows.
    content.ItemType = "remove_ads";
    content.Quantity = 1;
    product.ItemContent.push_back(content);
    item.ShopOffer->ItemProduct = product;
    return item;
}

// "Now" pinned on a fresh data folder, with the no-ads config on.
class NoAdsTest : public shop_test::PinnedNowTest {
protected:
    void SetUp() override {
        PinnedNowTest::SetUp();
        // A 30 minute cool-off and two shows a day. With nothing stored yet, a first offer passes
        // both limits, so tests that don't care about pacing need no further set-up.
        UseNoAdsConfig(30, 2);
    }
};

// ---- pacing -----------------------------------------------------------

using NoAdsPacingTest = NoAdsTest;

// The two pacing checks read the same stored date but answer separately. Two shows today at 07:00
// are 125 minutes old, so the cool-off has passed, yet the count of 2 meets the limit of 2. The
// same count dated yesterday does not block. A date that can't be read acts like no date at all:
// "03/14/2025 09:00:00" would be five minutes ago if it were parsed, but the expected answers are
// long enough and not at the limit.
TEST_F(NoAdsPacingTest, TheCoolOffAndTheDailyLimitAsStored) {
    struct Case {
        const char* name;
        std::optional<std::string> lastShown;  // none: never stored
        int timesShown;
        int coolOff;
        int limit;
        // With a 30 minute cool-off, a show at 08:36:07 is 29 minutes old and too recent, while
        // one at 08:34:07 is 31 minutes old and passes. A cool-off of 0 passes even at an age of
        // zero.
        bool longEnough;
        bool hitMax;
    };
    const std::vector<Case> cases{
        {"no last show", std::nullopt, 0, 30, 2, true, false},
        {"cool-off 0 with a show this second", "2025-03-14T09:05:07", 1, 0, 2, true, false},
        {"shown 29 minutes ago with 30 to wait", "2025-03-14T08:36:07", 1, 30, 2, false, false},
        {"shown 31 minutes ago with 30 to wait", "2025-03-14T08:34:07", 1, 30, 2, true, false},
        {"two shows yesterday, limit 2", "2025-03-13T22:00:00", 2, 30, 2, true, false},
        {"two shows today, limit 2", "2025-03-14T07:00:00", 2, 30, 2, true, true},
        {"garbage as last show", "garbage", 2, 30, 2, true, false},
        {"the old culture's form", "03/14/2025 09:00:00", 2, 30, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "no last show" case depends on the key being absent, not blank, and later cases must
        // not inherit the date of the one before.
        engine::StoredSettings::DeleteAll();
        if (c.lastShown) StoredSettingsService::SetString(ShopConstants::LastShownKey, *c.lastShown);
        StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, c.timesShown);
        EXPECT_EQ(GetNoAdsBundlePopupAvailableQry::HasItBeenLongEnoughSinceLastShow(c.coolOff), c.longEnough);
        EXPECT_EQ(GetNoAdsBundlePopupAvailableQry::HasHitMaxShowsPerDay(c.limit), c.hitMax);
    }
    // The log is not cleared inside the loop, so these checks after it can pick out lines written
    // by different cases: the garbage date, the 29 minute wait and the two shows today.
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[GetNoAdsBundlePopupAvailableQry] Could not parse 'garbage' as a DateTime."));
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[GetNoAdsBundlePopupAvailableQry] Last shown = 2025-03-14T08:36:07, has it been long "
                               "enough = False"));
    EXPECT_TRUE(log().Contains(LogLevel::Info,
                               "[GetNoAdsBundlePopupAvailableQry] Times shown today = 2, has hit max = True"));
}

// A round trip: SetSavedData writes the date and the count, and the availability query must be
// able to parse that same text. Were the date unreadable, the query would treat it as no show, and
// both the one minute cool-off and the limit of 1 would fail to hold.
TEST_F(NoAdsPacingTest, AShowIsStoredInTheFixedFormAndReadsBack) {
    OpenNoAdsBundlePopupOfferCmd::SetSavedData();
    EXPECT_EQ(StoredSettingsService::GetString(ShopConstants::LastShownKey), "2025-03-14T09:05:07");
    EXPECT_EQ(StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey), 1);
    // The show is zero minutes old at the pinned time, which is less than the one minute asked
    // for.
    EXPECT_FALSE(GetNoAdsBundlePopupAvailableQry::HasItBeenLongEnoughSinceLastShow(1));
    EXPECT_FALSE(GetNoAdsBundlePopupAvailableQry::HasHitMaxShowsPerDay(2));
    EXPECT_TRUE(GetNoAdsBundlePopupAvailableQry::HasHitMaxShowsPerDay(1)) << "today's one show is read back";
}

// The count belongs to a calendar day, not to a sliding 24 hours. A show at 23:59:59 yesterday is
// just over nine hours old, yet the stored 2 is dropped and the new show counts as 1. An
// unreadable date restarts the count too, so a stored 4 becomes 1.
TEST_F(NoAdsPacingTest, TheCountGoesOnTodayAndRestartsOnANewDay) {
    struct Case {
        const char* name;
        std::optional<std::string> lastShown;
        int stored;
        int expected;
    };
    const std::vector<Case> cases{
        {"first show ever", std::nullopt, 0, 1},
        {"second show today", "2025-03-14T08:00:00", 1, 2},
        {"two shows yesterday", "2025-03-13T23:59:59", 2, 1},
        {"unreadable last show", "garbage", 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StoredSettings::DeleteAll();
        if (c.lastShown) StoredSettingsService::SetString(ShopConstants::LastShownKey, *c.lastShown);
        // A zero is left unstored, so the first-show case also proves that an absent count is
        // taken as none and goes to 1.
        if (c.stored) StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, c.stored);
        OpenNoAdsBundlePopupOfferCmd::SetSavedData();
        EXPECT_EQ(StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey), c.expected);
        EXPECT_EQ(StoredSettingsService::GetString(ShopConstants::LastShownKey), "2025-03-14T09:05:07");
    }
}

// ---- availability -----------------------------------------------------

using NoAdsAvailabilityTest = NoAdsTest;

// Five conditions are joined by "and", and the log line prints each in a fixed order, so a case
// proves which one refused and not just that the answer was no.
TEST_F(NoAdsAvailabilityTest, AfterAnAdTheOfferNeedsNetworkAnUnownedBundleAndTheBundleSwitchedOn) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool expected;
        // The second term is "not hit max", so False there means that the limit is reached. A show
        // at 09:04:07 is one minute old with a count of 2 for today, which fails both pacing terms
        // and gives "False + False".
        const char* canShowLine;  // long enough + not hit max + bundle on + network + ads on
    };
    const std::vector<Case> cases{
        {"all met", [] {}, true, "True + True + True + True + True"},
        {"no network", [this] { Offline(); }, false, "True + True + True + False + True"},
        {"bundle switched off", [] { UseNoAdsConfig(30, 2, false); }, false,
         "True + True + False + True + True"},
        {"shown a minute ago", [] {
             StoredSettingsService::SetString(ShopConstants::LastShownKey, "2025-03-14T09:04:07");
             StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, 2);
         }, false, "False + False + True + True + True"},
        // Last: owned stays owned.
        {"bundle owned", [] { GetIAPRewardsQry::CollectNoAdsBundleReward(); }, false,
         "True + True + True + True + False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Cleared after arranging, so the line looked for must come from the Execute call below
        // and not from an earlier case.
        log().Clear();
        EXPECT_EQ(GetNoAdsBundlePopupAvailableQry::Execute(true), c.expected);
        EXPECT_TRUE(log().Contains(LogLevel::Info,
                                   std::string("[GetNoAdsBundlePopupAvailableQry] Can show = ") + c.canShowLine));
        // Back to the start for the next case.
        reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        UseNoAdsConfig(30, 2);
        // Wipes the date and count left by the "shown a minute ago" case. With them in place, the
        // owned case would also fail on pacing and its expected line would not match.
        engine::StoredSettings::DeleteAll();
    }
}

// ---- the offer ----------------------------------------------------------

// The shop with the bundle in its catalogue and its price in the store, and
// the panels the offer uses, registered with the UI manager.
struct OfferScene {
    // Shared with the ShopCtrl, so a test can swap the catalogue or the prices after the scene is
    // built and the next offer sees the change.
    std::shared_ptr<shop_test::FakePurchasingManager> store = std::make_shared<shop_test::FakePurchasingManager>();
    std::shared_ptr<DesktopRewardsManager> rewards = std::make_shared<DesktopRewardsManager>();
    ShopCtrl* shop = nullptr;
    // The raw pointers here are for looking things up; this struct deletes none of the objects
    // behind them.
    NoAdsUIPanel* panel = nullptr;
    InternetConnectionIssuePopupUIPanel* popup = nullptr;
    UIManager* ui = nullptr;

    // The panels get their buttons and parts by hand, standing in for a laid-out scene. The
    // manager is made last, from a canvas that by then holds both panels fully wired.
    OfferScene() {
        shop = engine::SceneObject::Create("Shop")->AddComponent<ShopCtrl>();
        shop->SetServices(store, nullptr, rewards);
        store->shop = shop_test::Catalog({{"bundles", {Bundle()}}});
        store->Sell(kNoAdsStoreId, "$7.99", "7.99", "USD");
        engine::Canvas* canvas = test::MakeRootCanvas();
        engine::SceneObject* root = canvas->sceneObject();
        panel = test::AddPanel<NoAdsUIPanel>("NoAds", root);
        engine::SceneObject* object = panel->sceneObject();
        panel->purchaseButton = test::AddButton("Buy", object);
        panel->purchaseButtonText =
            engine::CreateUIObject("Price", panel->purchaseButton->sceneObject())->AddComponent<engine::Text>();
        panel->purchaseButtonLoadingSpinner = engine::CreateUIObject("Spinner", object);
        panel->purchaseOverlay = engine::CreateUIObject("Overlay", object);
        panel->purchaseButtonBoughtTick = engine::CreateUIObject("Tick", object);
        panel->closeButton = test::AddButton("Close", object);
        popup = test::AddPanel<InternetConnectionIssuePopupUIPanel>("NoInternet", root);
        popup->exitButton = test::AddButton("Exit", popup->sceneObject());
        popup->retryButton = test::AddButton("Retry", popup->sceneObject());
        ui = test::MakeManager(canvas);
    }

    // An unset reference counts as hidden, so the check is safe to make without testing the part
    // first.
    bool Shows(const engine::Ref<engine::SceneObject>& part) const { return part && part->activeSelf(); }
    bool PriceShown() const { return panel->purchaseButtonText->sceneObject()->activeSelf(); }
};

class NoAdsOfferTest : public NoAdsTest {
protected:
    void SetUp() override {
        NoAdsTest::SetUp();
        scene = std::make_unique<OfferScene>();
        // Closing the offer raises this event, which is also what makes the lobby button decide
        // again whether to show. The counter lets a test see that it was raised once.
        chaptersOpened = MainMenuEvents::ChaptersOpened.Add([this] { ++chaptersOpenedCount; });
    }
    void TearDown() override {
        // The handler captures this fixture, so the subscription ends before the rest is torn
        // down.
        chaptersOpened.Reset();
        NoAdsTest::TearDown();
    }
    // The callback holds a plain pointer to the fixture and adds to a count, so tests can tell one
    // call from none or two.
    std::function<void()> Completion() {
        return [this] { ++completed; };
    }
    // Lets several frames pass so that deferred work has run. Used before a check that something
    // did not happen, such as an early or repeated completion.
    void Settle() { StepFrames(10); }

    std::unique_ptr<OfferScene> scene;
    int completed = 0;
    int chaptersOpenedCount = 0;
    engine::Subscription chaptersOpened;
};

// The after-ad path, asked for with false. The show is recorded once the panel is up, while the
// caller's action is held back until the player closes the panel. Closing runs it within the
// click, so no frame is stepped before the check.
TEST_F(NoAdsOfferTest, AfterAnAdTheOfferShowsThePriceCountsTheShowAndCompletesOnceOnClosing) {
    OpenNoAdsBundlePopupOfferCmd::Execute(false, Completion());
    // An assert rather than an expect, because the checks that follow read a panel that must be
    // open.
    ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[OpenNoAdsBundlePopupOfferCmd] Successful show no ads bundle offer"));
    EXPECT_EQ(scene->panel->purchaseButtonText->text, "$7.99");
    EXPECT_TRUE(scene->PriceShown());
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseButtonBoughtTick));
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseButtonLoadingSpinner));
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseOverlay));
    EXPECT_TRUE(scene->panel->purchaseButton->interactable);
    EXPECT_EQ(StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey), 1);
    EXPECT_EQ(StoredSettingsService::GetString(ShopConstants::LastShownKey), "2025-03-14T09:05:07");
    Settle();
    EXPECT_EQ(completed, 0) << "the caller waits for the offer";

    test::Click(scene->panel->closeButton.Get());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scene->panel->PanelShowing());
    // The logged flag says whether the action was missing: False here because a completion was
    // passed, True in the lobby test that passes nullptr.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[NoAdsUIPanel] Hiding time - action False"));
    EXPECT_EQ(chaptersOpenedCount, 1) << "in the main menu the offer button looks again";
    // Popping a panel that has already been closed must not run the completion a second time.
    scene->ui->PopPanel<NoAdsUIPanel>();
    Settle();
    EXPECT_EQ(completed, 1);
}

// Two lobby offers are opened on purpose. If they were counted, the stored 1 would have grown to 3
// and the date would have moved to 09:05:07, eating into the player's allowance for offers after
// ads.
TEST_F(NoAdsOfferTest, OffersFromTheLobbyChangeNeitherStoredSetting) {
    StoredSettingsService::SetString(ShopConstants::LastShownKey, "2025-03-14T08:00:00");
    StoredSettingsService::SetInt(ShopConstants::TimesShownTodayKey, 1);
    for (int i = 0; i < 2; ++i) {
        OpenNoAdsBundlePopupOfferCmd::Execute(true, nullptr);
        ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
        scene->ui->PopPanel<NoAdsUIPanel>();
    }
    EXPECT_EQ(StoredSettingsService::GetString(ShopConstants::LastShownKey), "2025-03-14T08:00:00");
    EXPECT_EQ(StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[NoAdsUIPanel] Hiding time - action True")) << "the button gave none";
}

// The same failure ends differently by origin. From the lobby the connection popup opens and the
// action waits for its exit button, so the count goes from 0 to 1 on that click. After an ad there
// is no popup and the action runs by itself, so the game flow is not held up.
TEST_F(NoAdsOfferTest, AMissingPriceEndsTheOffer) {
    struct Case {
        bool fromLobby;
        bool popupShown;
        // The count after the frames have settled but before any click.
        int completedAtOnce;
    };
    scene->store->Sell(kNoAdsStoreId, "", "7.99", "USD");
    for (const Case& c : {Case{true, true, 0}, Case{false, false, 1}}) {
        SCOPED_TRACE(c.fromLobby ? "from the lobby" : "after an ad");
        completed = 0;
        // Both cases expect the same error lines, so the first must not satisfy the second's
        // checks.
        log().Clear();
        OpenNoAdsBundlePopupOfferCmd::Execute(c.fromLobby, Completion());
        Settle();
        EXPECT_TRUE(log().Contains(LogLevel::Error,
                                   "[OpenNoAdsBundlePopupOfferCmd] Failed to get no ads bundle PRODUCT metadata - null!"));
        EXPECT_TRUE(log().Contains(LogLevel::Error, "[OpenNoAdsBundlePopupOfferCmd] Failed show no ads bundle offer"));
        EXPECT_FALSE(scene->panel->PanelShowing());
        EXPECT_EQ(scene->popup->PanelShowing(), c.popupShown);
        EXPECT_EQ(completed, c.completedAtOnce);
        if (c.popupShown) {
            test::Click(scene->popup->exitButton.Get());
            Settle();
            EXPECT_FALSE(scene->popup->PanelShowing());
        }
        EXPECT_EQ(completed, 1) << "once, whichever way the offer ended";
        EXPECT_FALSE(StoredSettingsService::HasKey(ShopConstants::TimesShownTodayKey)) << "nothing was shown";
    }
}

// Retry looks up the item and its price afresh, so the price is put back before the click. The
// original completion belongs to the popup's exit and is not carried over: it stays at 0 through
// the retry and through closing the panel that the retry opened.
TEST_F(NoAdsOfferTest, TheLobbysRetryBuildsTheOfferAgain) {
    scene->store->products.clear();
    OpenNoAdsBundlePopupOfferCmd::Execute(true, Completion());
    Settle();
    ASSERT_TRUE(scene->popup->PanelShowing());
    scene->store->Sell(kNoAdsStoreId, "$7.99", "7.99", "USD");
    test::Click(scene->popup->retryButton.Get());
    ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
    EXPECT_EQ(completed, 0) << "a retry is not the exit";
    scene->ui->PopPanel<NoAdsUIPanel>();
    EXPECT_EQ(completed, 0) << "the retried offer runs no action";
}

TEST_F(NoAdsOfferTest, AMissingItemEndsTheOfferAfterAnAdWithItsActionOnce) {
    // The catalogue now has no bundle while the price is still in the store, so the offer stops at
    // the item lookup, with its own error text, and not at the price.
    scene->store->shop = shop_test::Catalog({{"coins", {shop_test::Item(1)}}});
    OpenNoAdsBundlePopupOfferCmd::Execute(false, Completion());
    Settle();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[OpenNoAdsBundlePopupOfferCmd] Failed to get no ads bundle SHOP ITEM - null! \n What "
                               "this means = either already bought OR no access to getting shop item form catalog"));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scene->popup->PanelShowing());
    EXPECT_FALSE(scene->panel->PanelShowing());
}

// Pushed directly, without the command that normally prepares the data. The panel has to refuse,
// run the action within the push so the caller isn't left waiting, and leave no active panel
// behind.
TEST_F(NoAdsOfferTest, APanelWithoutDataSaysSoAndCompletesAtOnce) {
    scene->ui->PushPanel<NoAdsUIPanel>(nullptr, Completion());
    EXPECT_TRUE(log().Contains(LogLevel::Error, NoAdsUIPanel::MissingDataLogLine));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scene->panel->PanelShowing());
    EXPECT_EQ(scene->ui->ActivePanel(), nullptr);
    Settle();
    EXPECT_EQ(completed, 1);
}

// With the fake store the whole purchase runs inside the click: by the next line the tick has
// replaced the price and the spinner and overlay are gone, with no frame stepped.
TEST_F(NoAdsOfferTest, BuyingShowsTheTickAndEndsTheAds) {
    OpenNoAdsBundlePopupOfferCmd::Execute(true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
    test::Click(scene->panel->purchaseButton.Get());
    EXPECT_TRUE(scene->Shows(scene->panel->purchaseButtonBoughtTick));
    EXPECT_FALSE(scene->PriceShown());
    EXPECT_FALSE(scene->panel->purchaseButton->interactable);
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseButtonLoadingSpinner));
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseOverlay));
    EXPECT_TRUE(scene->rewards->PendingRewardIds().empty()) << "the grant was consumed";
    // Ownership is checked twice, through the query and then in the file on disk, because a flag
    // held just in memory would be lost at the next start.
    EXPECT_FALSE(AdsEnabledQry::Execute());
    std::ifstream file(dataDir() / "adsEnabled" / "adsEnabled-progression.json");
    ASSERT_TRUE(file.good());
    // The outer key names the saved object and the inner one the value inside it, which happens to
    // have the same name.
    EXPECT_EQ(engine::Json::parse(file)["hasBoughtNoAdsBundle"]["hasBoughtNoAdsBundle"], true);
}

// The payment goes through but delivers no content. The panel must not claim the bundle as bought:
// the price returns, the button works again and the ads stay on.
TEST_F(NoAdsOfferTest, APurchaseThatGrantsNothingGivesTheButtonBack) {
    auto empty = Bundle();
    empty.ShopOffer->ItemProduct->ItemContent.clear();
    scene->store->shop = shop_test::Catalog({{"bundles", {empty}}});
    OpenNoAdsBundlePopupOfferCmd::Execute(true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
    test::Click(scene->panel->purchaseButton.Get());
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseButtonBoughtTick));
    EXPECT_TRUE(scene->PriceShown());
    EXPECT_TRUE(scene->panel->purchaseButton->interactable);
    EXPECT_FALSE(scene->Shows(scene->panel->purchaseButtonLoadingSpinner));
    EXPECT_TRUE(AdsEnabledQry::Execute());
}

// ---- the menu button and the shop card --------------------------------

class NoAdsButtonTest : public NoAdsOfferTest {
protected:
    // Built inactive, as scenes are, so the button is known when it wakes.
    NoAdsBundleOfferButtonCtrl* MakeOfferButton() {
        engine::SceneObject* holder = engine::CreateUIObject("NoAdsOffer");
        holder->SetActive(false);
        auto* ctrl = holder->AddComponent<NoAdsBundleOfferButtonCtrl>();
        ctrl->button = test::AddButton("NoAdsOfferButton", holder);
        holder->SetActive(true);
        return ctrl;
    }
    // Looks at the button's own object, a child of the holder, because that is what the controller
    // switches. The holder stays active, so the controller can still react when the path tab
    // opens.
    static bool Shown(const NoAdsBundleOfferButtonCtrl* ctrl) { return ctrl->button->sceneObject()->activeSelf(); }

    struct Card {
        NoAdsBundleShopPurchasedCtrl* ctrl;
        bfn::pavilion::Button* button;
    };
    // Built inactive for the same reason as the offer button. The card uses the SDK's button type,
    // so tests ask it IsInteractive() instead of reading an interactable field.
    Card MakeCard() {
        engine::SceneObject* card = engine::CreateUIObject("NoAdsCard");
        card->SetActive(false);
        auto* ctrl = card->AddComponent<NoAdsBundleShopPurchasedCtrl>();
        ctrl->purchasedTick = engine::CreateUIObject("Tick", card);
        ctrl->purchaseButtonText = engine::CreateUIObject("Price", card);
        auto* button = engine::CreateUIObject("Buy", card)->AddComponent<bfn::pavilion::Button>();
        button->Initialize();
        ctrl->purchaseButton = button;
        card->SetActive(true);
        return {ctrl, button};
    }
};

// The button decides as it wakes, so a new one is made for each case after that case's settings
// are in place. Having seen an interstitial is not enough by itself; the bundle must be on sale
// too.
TEST_F(NoAdsButtonTest, TheMenuButtonShowsOnlyToAPlayerWhoSawAnInterstitialAndMayBuy) {
    struct Case {
        const char* name;
        bool sawInterstitial;
        bool bundleOn;
        bool shown;
    };
    const std::vector<Case> cases{
        {"never saw one", false, true, false},
        {"saw one", true, true, true},
        {"saw one, bundle switched off", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::StoredSettings::DeleteAll();
        if (c.sawInterstitial) StoredSettingsService::SetInt(AdsConstants::HasShownInterstitialAdEverKey, 1);
        UseNoAdsConfig(30, 2, c.bundleOn);
        EXPECT_EQ(Shown(MakeOfferButton()), c.shown);
    }
}

// Neither view is told about the purchase at the moment it happens. The menu button looks again
// when ChaptersOpened is raised, and the card when RefreshPurchasedState is called, so each has to
// be prompted before it changes.
TEST_F(NoAdsButtonTest, OwnedTheAdsStopTheMenuButtonHidesAndTheCardShowsItsTick) {
    StoredSettingsService::SetInt(AdsConstants::HasShownInterstitialAdEverKey, 1);
    auto* offer = MakeOfferButton();
    const Card card = MakeCard();
    ASSERT_TRUE(Shown(offer));
    EXPECT_TRUE(card.ctrl->purchaseButtonText->activeSelf());
    EXPECT_FALSE(card.ctrl->purchasedTick->activeSelf());
    EXPECT_TRUE(card.button->IsInteractive());

    GetIAPRewardsQry::CollectNoAdsBundleReward();
    EXPECT_FALSE(AdsEnabledQry::Execute());
    EXPECT_TRUE(Shown(offer)) << "until the path tab opens again";
    MainMenuEvents::ChaptersOpened.Raise();
    EXPECT_FALSE(Shown(offer));
    card.ctrl->RefreshPurchasedState();
    EXPECT_TRUE(card.ctrl->purchasedTick->activeSelf());
    EXPECT_FALSE(card.ctrl->purchaseButtonText->activeSelf());
    EXPECT_FALSE(card.button->IsInteractive());
    // The query refuses an owner on the path that isn't after an ad as well.
    EXPECT_FALSE(GetNoAdsBundlePopupAvailableQry::Execute(false));
}

// The click checks the network before trying the offer, so offline the popup opens and the panel
// does not. Once a connection is back, the popup's retry opens the offer and closes the popup.
TEST_F(NoAdsButtonTest, TheMenuButtonOpensTheOfferOrWithoutNetworkThePopupThatRetriesIt) {
    StoredSettingsService::SetInt(AdsConstants::HasShownInterstitialAdEverKey, 1);
    auto* offer = MakeOfferButton();
    Offline();
    test::Click(offer->button.Get());
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[NoAdsBundleOfferButtonCtrl - Lobby] Internet connection dropped - internet "
                               "reachability: NotReachable"));
    ASSERT_TRUE(scene->popup->PanelShowing());
    EXPECT_FALSE(scene->panel->PanelShowing());

    // Mobile data instead of the default local network, which shows that either kind of connection
    // is accepted.
    reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    test::Click(scene->popup->retryButton.Get());
    ASSERT_TRUE(StepUntil([&] { return scene->panel->PanelShowing(); }, 60));
    EXPECT_FALSE(scene->popup->PanelShowing());
    test::Click(scene->panel->closeButton.Get());
    EXPECT_FALSE(StoredSettingsService::HasKey(ShopConstants::LastShownKey)) << "lobby offers are not counted";
}

// ---- after an interstitial --------------------------------------------

class NoAdsAfterInterstitialTest : public test::AdsTest {
protected:
    void SetUp() override {
        test::AdsTest::SetUp();
        // No cool-off and five shows a day, so pacing does not hold back the offers in these
        // tests.
        UseNoAdsConfig(0, 5);
    }
    std::function<void()> Completion() {
        return [this] { ++completed; };
    }
    int completed = 0;
};

TEST_F(NoAdsAfterInterstitialTest, OnlyAShownInterstitialIsRemembered) {
    // The order matters: settings are not cleared between rounds, so running the shown ad first
    // would leave its key behind and break the check for the ad that was not shown.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        completed = 0;
        ads->wasShown = shown;
        ShowInterstitialAdCmd::Execute("game_end_win", Completion());
        // No shop in this scene: an offer after the shown ad ends at once.
        ASSERT_TRUE(StepUntil([&] { return completed > 0; }, 60));
        // Extra frames after the first completion, to catch a second one arriving late.
        StepFrames(10);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(StoredSettingsService::HasKey(AdsConstants::HasShownInterstitialAdEverKey), shown);
    }
    EXPECT_EQ(StoredSettingsService::GetInt(AdsConstants::HasShownInterstitialAdEverKey), 1);
}

// Control passes in three steps: the ad ends and the game audio restarts, the offer opens over the
// game and is counted, and the caller's action runs when the offer is closed. The restart is
// checked while the panel is still open, so it can't depend on the closing.
TEST_F(NoAdsAfterInterstitialTest, TheOfferFollowsAShownAdAndTheCallerGoesOnWhenItCloses) {
    OfferScene scene;
    ShowInterstitialAdCmd::Execute("game_end_win", Completion());
    ASSERT_TRUE(StepUntil([&] { return scene.panel->PanelShowing(); }, 60));
    EXPECT_EQ(audio->restarts, 1) << "the game has the screen back under the offer";
    EXPECT_EQ(StoredSettingsService::GetInt(ShopConstants::TimesShownTodayKey), 1);
    StepFrames(10);
    EXPECT_EQ(completed, 0);
    test::Click(scene.panel->closeButton.Get());
    EXPECT_EQ(completed, 1);
    StepFrames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(NoAdsAfterInterstitialTest, AnOwnedBundleIsNotOfferedAfterAnAd) {
    OfferScene scene;
    // Collected before the ad is asked for, so ownership stops the interstitial itself. With no ad
    // there is no offer to follow it, though the shop and panels are all present.
    GetIAPRewardsQry::CollectNoAdsBundleReward();
    ShowInterstitialAdCmd::Execute("game_end_win", Completion());
    StepFrames(20);
    EXPECT_EQ(completed, 1) << "no ad plays for an owner, and the caller goes on at once";
    EXPECT_FALSE(scene.panel->PanelShowing());
    EXPECT_TRUE(ads->interstitials.empty());
}

}  // namespace
}  // namespace lexiburst
