/*
 * Checks that opening the shop runs the caller's shown callback exactly once, whether the manager
 * is absent, the panel is absent or the shop really opens. A flow that continues from that
 * callback therefore goes on in all three cases, and the two failures differ only in the error
 * they log.
 */
#include <gtest/gtest.h>

#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class OpenShopCmdTest : public test::EngineTest {};

TEST_F(OpenShopCmdTest, WithoutAUIManagerItSaysSoAndTheCallerGoesOn) {
    int shown = 0;
    OpenShopCmd::Execute(true, [&] { ++shown; });
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[OpenShopCmd] UIManager.Instance is null - cannot open shop"));
    EXPECT_EQ(shown, 1);
}

TEST_F(OpenShopCmdTest, WithoutAShopPanelItSaysSoAndTheCallerGoesOn) {
    test::MakeManager();
    int shown = 0;
    OpenShopCmd::Execute(true, [&] { ++shown; });
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Error, "[OpenShopCmd] ShopUIPanel is not registered"));
    EXPECT_EQ(shown, 1);
}

TEST_F(OpenShopCmdTest, TheShopOpensWithItsCloseButtonAndHideAction) {
    engine::Canvas* canvas = test::MakeRootCanvas("Panels");
    auto* shop = test::AddPanel<ShopUIPanel>("Shop", canvas->sceneObject());
    test::MakeManager();
    int shown = 0;
    int hidden = 0;
    OpenShopCmd::Execute(true, [&] { ++shown; }, [&] { ++hidden; });
    EXPECT_EQ(UIManager::Instance()->ActivePanel(), shop);
    EXPECT_EQ(shown, 1);
    // The hide callback travels inside the panel's data, so the test fetches that data and stops
    // here if there is none.
    const auto data = shop->PanelDataAs<ShopPanelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->showCloseButton);
    ASSERT_TRUE(data->hideAction);
    // Called by hand, as nothing closes the panel here; the count shows that the stored action
    // reaches the caller's own lambda.
    data->hideAction();
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace lexiburst
