/*
 * Builds a small element tree and checks which components PrecacheUtility writes into the lists of
 * each container, and which containers it reports as changed. Precache can run repeatedly on the
 * same tree: a second run reports only containers whose lists no longer hold the right components.
 * The remaining test covers the search for topmost components, with and without inactive elements.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/container.h"
#include "sdk/engagement/pavilion/ui/precache_utility.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "tests/support/engine_test.h"

namespace bfn::pavilion {
namespace {

using List = std::vector<engine::Ref<VisualComponent>>;

// Unwraps the references so that lists compare by pointer. The order is kept, so a comparison also
// checks the order of the entries.
std::vector<VisualComponent*> Raw(const List& list) {
    std::vector<VisualComponent*> raw;
    for (const auto& ref : list) raw.push_back(ref.Get());
    return raw;
}

// Shop (screen)
//   Close (button)
//   Rows (no component)
//     Tabs (container)
//       Coins (button)
//       Gems (button)
class PavilionPrecacheTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        shopElement = engine::CreateUIObject("Shop");
        shop = shopElement->AddComponent<Screen>();
        close = engine::CreateUIObject("Close", shopElement)->AddComponent<Button>();
        // Rows gets no component, so a search has to pass through it to reach Tabs.
        engine::SceneObject* rows = engine::CreateUIObject("Rows", shopElement);
        tabsElement = engine::CreateUIObject("Tabs", rows);
        tabs = tabsElement->AddComponent<Container>();
        coins = engine::CreateUIObject("Coins", tabsElement)->AddComponent<Button>();
        gems = engine::CreateUIObject("Gems", tabsElement)->AddComponent<Button>();
    }

    // Returns the containers in the order in which they were reported; an empty result means that
    // no list was replaced.
    std::vector<Container*> Precache() {
        std::vector<Container*> reported;
        PrecacheUtility::Precache(*shop, [&](Container& changed) { reported.push_back(&changed); });
        return reported;
    }

    engine::SceneObject* shopElement = nullptr;
    engine::SceneObject* tabsElement = nullptr;
    Screen* shop = nullptr;
    Button* close = nullptr;
    Container* tabs = nullptr;
    Button* coins = nullptr;
    Button* gems = nullptr;
};

TEST_F(PavilionPrecacheTest, ANestedContainerIsListedWithoutItsChildrenAndPrecachedToo) {
    const std::vector<Container*> reported = Precache();
    // The nested container is reported before the one that holds it.
    EXPECT_EQ(reported, (std::vector<Container*>{tabs, shop}));

    // Tabs is found through Rows, while Coins and Gems are left to Tabs, the nearest container
    // above them.
    const std::vector<VisualComponent*> shopChildren{close, tabs};
    EXPECT_EQ(Raw(shop->initialisables), shopChildren);
    EXPECT_EQ(Raw(shop->tickables), shopChildren);
    EXPECT_EQ(Raw(shop->interactives), shopChildren);  // a container is interactive too
    const std::vector<VisualComponent*> tabChildren{coins, gems};
    EXPECT_EQ(Raw(tabs->initialisables), tabChildren);
    EXPECT_EQ(Raw(tabs->interactives), tabChildren);
}

TEST_F(PavilionPrecacheTest, ListsHoldingTheSameComponentsInAnotherOrderAreLeftAlone) {
    Precache();
    // With two entries a reversal is certain to change the order, here from Close, Tabs to Tabs,
    // Close.
    std::reverse(shop->initialisables.begin(), shop->initialisables.end());
    std::reverse(tabs->tickables.begin(), tabs->tickables.end());
    const std::vector<VisualComponent*> reversed = Raw(shop->initialisables);

    EXPECT_TRUE(Precache().empty());
    // The order set by hand survives, so lists are compared by content and not rewritten when only
    // the order differs.
    EXPECT_EQ(Raw(shop->initialisables), reversed);
}

TEST_F(PavilionPrecacheTest, AListThatDiffersIsReplacedAndReported) {
    Precache();
    // Drops Tabs from one list of the screen. The lists of Tabs itself still match, so only the
    // screen may be reported.
    shop->interactives.pop_back();
    EXPECT_EQ(Precache(), (std::vector<Container*>{shop}));
    EXPECT_EQ(Raw(shop->interactives), (std::vector<VisualComponent*>{close, tabs}));
}

TEST_F(PavilionPrecacheTest, TopmostComponentsStopAtTheFirstFoundAndSkipInactiveElements) {
    EXPECT_EQ(PrecacheUtility::GetTopmostComponents<Button>(false, {shopElement}),
              (std::vector<Button*>{close, coins, gems}));
    // A Screen is a Container too, so the search ends at the root and never gets down to Tabs.
    EXPECT_EQ(PrecacheUtility::GetTopmostComponents<Container>(false, {shopElement}),
              (std::vector<Container*>{shop}));

    // Coins and Gems are not switched off themselves; they drop out because an element above them
    // is inactive.
    tabsElement->SetActive(false);
    EXPECT_EQ(PrecacheUtility::GetTopmostComponents<Button>(false, {shopElement}), (std::vector<Button*>{close}));
    EXPECT_EQ(PrecacheUtility::GetTopmostComponents<Button>(true, {shopElement}),
              (std::vector<Button*>{close, coins, gems}));

    // The flag for inactive elements comes second here, but first in GetTopmostComponents.
    EXPECT_EQ(PrecacheUtility::GetTopmostComponentsInScene<Screen>(engine::World::ActiveScene(), true),
              (std::vector<Screen*>{shop}));
}

}  // namespace
}  // namespace bfn::pavilion
