/*
 * Checks that opening the shop with no shop panel logs an error, runs the shown action once so the
 * caller can continue, never runs the hidden action, and accepts having no actions.
 */
#include <gtest/gtest.h>

#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using OpenShopCmdTest = test::EngineTest;

TEST_F(OpenShopCmdTest, WithoutAShopPanelItLogsAndLetsTheCallerGoOn) {
    int shown = 0;
    int hidden = 0;
    OpenShopCmd::Execute(true, [&] { ++shown; }, [&] { ++hidden; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0) << "nothing was shown, so nothing hides";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, OpenShopCmd::MissingShopError));
    OpenShopCmd::Execute(false);  // no actions given: only the log
}

}  // namespace
}  // namespace lexiburst
