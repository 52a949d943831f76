/*
 * Checks the shop panel as ShopPanelBuilder assembles it, both untouched and after a catalogue has
 * been poured in. The fixture sets the no-ads config, then builds the panel on a new canvas. Two
 * tests call FillSections and walk from spawned sections to cards to named child objects; the
 * third looks at the panel before any filling. Objects are looked up by the builder's own name
 * constants and helper, so a renamed part needs no change here.
 */
#include "app/shop_panel_builder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/game/shop_item_ui.h"
#include "leaderboards_shop/shop/game/shop_section_ui.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "tests/leaderboards_shop/shop/no_ads_test_kit.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst::app {
namespace {

using Sections = std::vector<std::pair<std::string, std::vector<bfn::liveops::ShopItem>>>;

// The panel the scenes hold, filled from a catalogue of the three packaged
// section titles.
class ShopPanelBuilderTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The no-ads bundle on sale, as packaged: its card waits with its price.
        shop_test::UseNoAdsConfig();
        engine::SceneObject* canvas = engine::CreateUIObject("Panels");
        canvas->AddComponent<engine::Canvas>();
        panel = ShopPanelBuilder::Build(*canvas, {});
    }

    ShopUIPanel* panel = nullptr;
};

// The item index in a button's name restarts in each section: "coins" uses 0 and 1, while
// "bundles" and "no_ads" use 0 alone. Searching from the card, not the panel, also proves that the
// button sits on the right card.
TEST_F(ShopPanelBuilderTest, EveryPackagedSectionMakesItsCardsWithButtonsNamedByPosition) {
    const Sections catalogue{{"coins", {shop_test::Item(1), shop_test::Item(2)}},
                             {"bundles", {shop_test::Item(3)}},
                             {"no_ads", {shop_test::Item(4)}}};
    panel->FillSections(shop_test::Catalog(catalogue)->Sections);
    // Asserted, not expected, because the loop below indexes the spawned sections by catalogue
    // position.
    ASSERT_EQ(panel->CurrentlySpawnedSections().size(), 3u);
    // A section that spawns but logs missing visual data would still pass the count above.
    EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Error, "Cannot find visual data"));
    for (std::size_t s = 0; s < catalogue.size(); ++s) {
        const auto& [title, items] = catalogue[s];
        SCOPED_TRACE(title);
        ShopSectionUI* section = panel->CurrentlySpawnedSections()[s].Get();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->headerTitleText->text, title);
        ASSERT_EQ(section->SpawnedShopItems().size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            engine::SceneObject* card = section->SpawnedShopItems()[i]->sceneObject();
            engine::SceneObject* buy = card->Find(ShopPanelBuilder::BuyButtonName(title, i));
            ASSERT_NE(buy, nullptr);
            EXPECT_NE(buy->GetComponent<engine::RectTransform>(), nullptr);
        }
    }
}

// Only the no-ads card has the price line and the owned tick; the tick
// waits hidden, and the price line is the card's own price label.
TEST_F(ShopPanelBuilderTest, TheNoAdsCardAloneCarriesItsPriceLineAndTick) {
    // Sections spawn in catalogue order, so index 0 below is the coins section and index 1 the
    // no-ads one.
    panel->FillSections(shop_test::Catalog({{"coins", {shop_test::Item(1)}}, {"no_ads", {shop_test::Item(4)}}})->Sections);
    ShopItemUI* coins = panel->CurrentlySpawnedSections().at(0)->SpawnedShopItems().at(0).Get();
    ShopItemUI* noAds = panel->CurrentlySpawnedSections().at(1)->SpawnedShopItems().at(0).Get();
    EXPECT_EQ(coins->sceneObject()->Find(ShopPanelBuilder::NoAdsTickName), nullptr);
    EXPECT_EQ(coins->priceLabel.Get(), nullptr);
    // The lookup has to find the tick even though it is inactive; a null here would mean it was
    // not built, not that it is hidden.
    engine::SceneObject* tick = noAds->sceneObject()->Find(ShopPanelBuilder::NoAdsTickName);
    ASSERT_NE(tick, nullptr);
    EXPECT_FALSE(tick->activeSelf());
    engine::SceneObject* price = noAds->sceneObject()->Find(ShopPanelBuilder::NoAdsPriceLabelName);
    ASSERT_NE(price, nullptr);
    // Compares component identity: a second label showing the same text would fail.
    EXPECT_EQ(noAds->priceLabel.Get(), price->GetComponent<engine::Text>());
}

// FillSections is not called here, so these checks describe the panel straight from Build. Reading
// each name through the panel's own field catches a field wired to the wrong object, which a
// search by name would miss.
TEST_F(ShopPanelBuilderTest, ThePanelStartsHiddenWithItsPartsWired) {
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_EQ(panel->sceneObject()->name(), ShopPanelBuilder::PanelName);
    EXPECT_EQ(panel->closeButton->sceneObject()->name(), ShopPanelBuilder::CloseButtonName);
    EXPECT_EQ(panel->loadingSpinner->name(), ShopPanelBuilder::SpinnerName);
    EXPECT_EQ(panel->errorLoadingStoreContainer->name(), ShopPanelBuilder::ErrorName);
    EXPECT_NE(panel->sectionsContainer.Get(), nullptr);
    EXPECT_NE(panel->defaultBehindPanelInputBlocker.Get(), nullptr);
    EXPECT_NE(panel->gameplayBehindPanelInputBlocker.Get(), nullptr);
}

}  // namespace
}  // namespace lexiburst::app
