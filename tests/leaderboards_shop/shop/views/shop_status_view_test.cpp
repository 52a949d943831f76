/*
 * Drives the status screen on an instance of its own template. A test starts DisplayErrorMessage
 * and follows the returned task to its end, which comes from a click on the button, from a code
 * that has no content, or from the destruction of the screen. Labels are read by path, and the
 * open and closed states by their weights. The tests share the one screen made in the set-up.
 */
#include "leaderboards_shop/shop/views/shop_status_view.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/shop/controller/shop_result.h"
#include "leaderboards_shop/shop/views/shop_view_templates.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/leaderboards_shop/shop/views/shop_view_test_kit.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_views_test::Weight;

class ShopStatusViewTest : public test::EngineTest {
protected:
    void SetUp() override {
        status = engine::Instantiate(ShopViewTemplates::StatusView())->GetComponent<ShopStatusView>();
        StepFrame();
        // The log is cleared after the first frame, so the error counts in the tests cover only
        // what follows the set-up.
        log().Clear();
    }
    std::string Text(const char* path) { return status->sceneObject()->Find(path)->GetComponent<engine::Text>()->text; }

    ShopStatusView* status = nullptr;
};

TEST_F(ShopStatusViewTest, NoProductsShowsItsTermsAndCompletesOnlyAfterTheClick) {
    engine::Task<> shown = status->DisplayErrorMessage(ErrorCode::NoProductsAvailable, std::string("try later"));
    // Thirty frames are enough for "opened" to reach full weight, so a task still pending here is
    // waiting for the click and not for the animation.
    StepFrames(30);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_EQ(Text("Panel/Header"), "No Offers");
    EXPECT_EQ(Text("Panel/Message"), "There are no offers on Google Play right now. Please come back later.");
    EXPECT_EQ(Text("Panel/Button/Label"), "OK");
    // The info is handed over as a parameter even though this message's text does not show it.
    EXPECT_EQ(status->_messageLabelParams->GetParameterValue("INFO"), "try later");
    EXPECT_EQ(status->_messageLabelParams->GetParameterValue("APP_STORE"), "Google Play");
    EXPECT_FLOAT_EQ(Weight(*status->sceneObject(), "opened"), 1.0f);

    status->_button->Click();
    // The click starts the closing, and the task ends only with it: "closed" has full weight by
    // then.
    EXPECT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
    EXPECT_FLOAT_EQ(Weight(*status->sceneObject(), "closed"), 1.0f);
    // The click handler went with the message: a later click completes nothing.
    status->_button->Click();
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(ShopStatusViewTest, FetchFailureWritesTheInfoIntoTheMessage) {
    engine::Task<> shown = status->DisplayErrorMessage(ErrorCode::FailedToFetchCatalog, std::string("No connection."));
    StepFrame();
    EXPECT_EQ(Text("Panel/Message"), "The offers could not be loaded from Google Play. No connection.");
    status->_button->Click();
    EXPECT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
}

TEST_F(ShopStatusViewTest, AnUnknownCodeWarnsAndCompletesAtOnce) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Warning);
    engine::Task<> shown = status->DisplayErrorMessage(42, std::nullopt);
    // No frame is stepped in between, so the task must already be complete when the call returns.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Warning, "No content has been provided to handle error code 42."));
    EXPECT_FLOAT_EQ(Weight(*status->sceneObject(), "closed"), 1.0f);
}

TEST_F(ShopStatusViewTest, DestroyedBeforeTheClickItCompletes) {
    engine::Task<> shown = status->DisplayErrorMessage(ErrorCode::FailedToOpenShop, std::nullopt);
    StepFrames(5);
    ASSERT_FALSE(shown.IsCompleted());
    // Whoever awaits the message must not hang when the screen goes away without a click.
    engine::Destroy(status->sceneObject());
    EXPECT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 10));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
