/*
 * Shows and hides the shop panel through the UI manager and checks which parts are active, which
 * panels remain shown and how often the opener's hide action runs. Panels are pushed either
 * directly with their data or by OpenShopCmd, and they leave by a pop, the close button or the
 * back handler. The fixture puts a lower panel, the shop and the connection popup under one
 * canvas, so the tests can look at stacking and at what goes away together.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/shop/open_shop_cmd.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The shop panel as the UI manager shows and hides it, with no shop in the
// scene (the catalogue load ends in the error state at once).
class GameShopPanelShowTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        canvas->sortingOrder = 20;
        lower = test::AddPanel<test::PanelA>("Lower", canvas->sceneObject());
        shop = test::AddPanel<ShopUIPanel>("Shop", canvas->sceneObject());
        engine::SceneObject* object = shop->sceneObject();
        shop->closeButton = test::AddButton("Close", object);
        shop->defaultBehindPanelInputBlocker = engine::CreateUIObject("DefaultBlocker", object);
        shop->gameplayBehindPanelInputBlocker = engine::CreateUIObject("GameplayBlocker", object);
        popup = test::AddPanel<InternetConnectionIssuePopupUIPanel>("Offline", canvas->sceneObject());
        manager = test::MakeManager(canvas);
    }

    // Asks the manager's own list by pointer, which is separate from whether the panel's object is
    // active; the close button test checks both.
    bool Shown(UIPanelCtrl* panel) const {
        for (UIPanelCtrl* shown : manager->ShownPanels())
            if (shown == panel) return true;
        return false;
    }

    UIManager* manager = nullptr;
    test::PanelA* lower = nullptr;
    ShopUIPanel* shop = nullptr;
    InternetConnectionIssuePopupUIPanel* popup = nullptr;
};

TEST_F(GameShopPanelShowTest, TheCloseButtonAndTheBlockerBehindFollowWhatTheShopWasOpenedWith) {
    struct Case {
        const char* name;
        std::shared_ptr<PanelData> data;
        bool close, gameplayBlocker;
    };
    auto withClose = std::make_shared<ShopPanelData>();
    withClose->showCloseButton = true;
    // Only ShopPanelData with showCloseButton set brings the button and the gameplay blocker.
    // Plain PanelData is accepted too and gives the same result as a default ShopPanelData.
    const std::vector<Case> cases{{"over a level", withClose, true, true},
                                  {"in the menu", std::make_shared<ShopPanelData>(), false, false},
                                  {"other data", std::make_shared<PanelData>(), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->PushPanel<ShopUIPanel>(c.data);
        EXPECT_EQ(shop->closeButton->sceneObject()->activeSelf(), c.close);
        EXPECT_EQ(shop->gameplayBehindPanelInputBlocker->activeSelf(), c.gameplayBlocker);
        // Exactly one of the two blockers is active, whichever data the shop was opened with.
        EXPECT_EQ(shop->defaultBehindPanelInputBlocker->activeSelf(), !c.gameplayBlocker);
        // The shop is hidden before the next case, so each push shows it afresh with its own data.
        manager->PopPanel<ShopUIPanel>();
        EXPECT_FALSE(Shown(shop));
    }
}

// Opened over the panel that asked for coins, the shop draws over it; its
// close button hides it once, running the opener's action once.
TEST_F(GameShopPanelShowTest, OverThePanelThatOpenedItTheCloseButtonHidesItOnce) {
    // Pushed first, so that the shop has a panel to draw over and one to return to when it closes.
    manager->PushPanel<test::PanelA>();
    int hidden = 0;
    // The last argument is the action run on hiding. It counts into a local by reference, so two
    // runs would leave 2 rather than 1.
    OpenShopCmd::Execute(true, nullptr, [&] { ++hidden; });
    ASSERT_TRUE(Shown(shop));
    EXPECT_GT(shop->PanelCanvas()->sortingOrder, lower->PanelCanvas()->sortingOrder);

    test::Click(shop->closeButton.Get());
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(shop->sceneObject()->activeSelf());
    EXPECT_EQ(hidden, 1);
    // Closing the shop makes the panel beneath it the active one again, without a new push.
    EXPECT_EQ(manager->ActivePanel(), lower);
    // Gone with the shop, the button takes no second click; a later hide
    // runs nothing more.
    manager->PopPanel<ShopUIPanel>();
    EXPECT_EQ(hidden, 1);
}

TEST_F(GameShopPanelShowTest, HidingTheShopTakesTheConnectionPopupWithIt) {
    OpenShopCmd::Execute(false, nullptr, nullptr);
    // The popup goes on after the shop and is not popped by name below. Popping the shop alone
    // must clear both and leave the manager with no panels shown.
    manager->PushPanel<InternetConnectionIssuePopupUIPanel>();
    ASSERT_TRUE(Shown(popup));
    manager->PopPanel<ShopUIPanel>();
    EXPECT_FALSE(Shown(shop));
    EXPECT_FALSE(Shown(popup));
    EXPECT_TRUE(manager->ShownPanels().empty());
}

TEST_F(GameShopPanelShowTest, TheBackKeyClosesTheShop) {
    OpenShopCmd::Execute(false, nullptr, nullptr);
    ASSERT_EQ(manager->ActivePanel(), shop);
    // Calls the panel's handler directly; no key press is played through the input system.
    shop->OnExitPressed();
    EXPECT_FALSE(Shown(shop));
}

}  // namespace
}  // namespace lexiburst
