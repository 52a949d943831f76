/*
 * Builds a menu controller out of hand-made scene objects and checks how its three tabs react to
 * presses, menu events and button clicks. The fixture wires the controller while its object is
 * inactive and then activates it, so whatever runs on activation finds its fields filled. The
 * tabs' events go as strings into one shared list, which tests clear after set-up when they want
 * only what a later step raised. Visibility is read back separately from the events, so a test can
 * compare what is shown with what was announced.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/start_up/general_progression_service.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "meta/main_menu/main_menu_content_ctrl.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/main_menu/main_menu_settings_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/main_menu/main_menu_test_support.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

// The three tabs, each with its content, its highlight and a counter of the
// events it raised.
class MainMenuContentTest : public test::MainMenuTest {
protected:
    void SetUp() override {
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        settingsPanel = test::AddPanel<MainMenuSettingsUIPanel>("Settings", canvas->sceneObject());
        test::MakeManager(canvas);
        // Subscribed before a test calls Make, so the opening that happens during activation is
        // counted too.
        MainMenuEvents::ChaptersOpened.Add([this] { ++chaptersOpened; });
    }
    void Make() {
        auto* object = SceneObject::Create("Menu");
        // Holds back the controller's activation until the tabs, listeners and settings button
        // below are in place; activating earlier would run it on empty fields and lose its first
        // events.
        object->SetActive(false);
        ctrl = object->AddComponent<MainMenuContentCtrl>();
        Wire(ctrl->shopButtonLeftParent, "Shop");
        Wire(ctrl->chapterPathParent, "Path");
        Wire(ctrl->leaderboardsParent, "Leaderboards");
        ctrl->leaderboardsParent.OnLeaderboardsDisabledSetActive.Add([this] { events.push_back("Leaderboards:off-on"); });
        ctrl->leaderboardsParent.OnLeaderboardsDisabledSetInActive.Add([this] { events.push_back("Leaderboards:off-off"); });
        settings = engine::CreateUIObject("SettingsButton", object)->AddComponent<engine::Button>();
        ctrl->settingsButtons.push_back(settings);
        ctrl->onStart.Add([this] { ++started; });
        object->SetActive(true);
    }
    void Wire(MainMenuContentContainer& tab, const std::string& name) {
        SceneObject* root = ctrl->sceneObject();
        tab.button = engine::CreateUIObject(name + "Button", root)->AddComponent<engine::Button>();
        tab.parent = SceneObject::Create(name + "Content", root);
        tab.selectedButtonParent = SceneObject::Create(name + "Selected", root);
        // The name is captured by value because the handler outlives this call; a reference to the
        // parameter would dangle.
        tab.OnSetActive.Add([this, name] { events.push_back(name + ":on"); });
        tab.OnSetInactive.Add([this, name] { events.push_back(name + ":off"); });
    }
    // Content shown, then highlight, for shop, path and leaderboards.
    std::vector<bool> Shown() const {
        // The result has six entries: {false, true, false, false, true, false} means that the
        // path's content and the path's highlight are on and the rest is off.
        std::vector<bool> shown;
        const std::vector<const MainMenuContentContainer*> tabs{&ctrl->shopButtonLeftParent, &ctrl->chapterPathParent,
                                                                &ctrl->leaderboardsParent};
        for (const auto* tab : tabs) shown.push_back(tab->parent->activeSelf());
        for (const auto* tab : tabs) shown.push_back(tab->selectedButtonParent->activeSelf());
        return shown;
    }

    MainMenuSettingsUIPanel* settingsPanel = nullptr;
    MainMenuContentCtrl* ctrl = nullptr;
    engine::Button* settings = nullptr;
    std::vector<std::string> events;
    int chaptersOpened = 0;
    int started = 0;
};

TEST_F(MainMenuContentTest, ArrivingShowsThePathAndRemembersTheVisit) {
    // Checked first, so that the later expectation proves that Make set the flag.
    ASSERT_FALSE(GeneralProgressionService::ProgressionData()->hasVisitedMainMenu);
    Make();
    EXPECT_TRUE(GeneralProgressionService::ProgressionData()->hasVisitedMainMenu);
    EXPECT_TRUE(GeneralProgressionService::ProgressionService().SavePending());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, true, false}));
    // Arriving announces the hidden tabs before the shown one. The leaderboards use their disabled
    // event here because this test sets no config that enables them.
    EXPECT_EQ(events, (std::vector<std::string>{"Shop:off", "Leaderboards:off-off", "Path:on"}));
    EXPECT_EQ(chaptersOpened, 1);
    EXPECT_EQ(started, 0);
    // Start is raised on the next frame and not during activation, hence 0 before this step and 1
    // after it.
    StepFrame();
    EXPECT_EQ(started, 1);
}

TEST_F(MainMenuContentTest, EachTabShowsItsContentAndOnlyChangesRaiseEvents) {
    Make();
    events.clear();
    ctrl->OnShopButtonPressed();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true, false, false}));
    // The leaderboards are missing from the list because they were hidden already and their state
    // does not change.
    EXPECT_EQ(events, (std::vector<std::string>{"Shop:on", "Path:off"}));
    events.clear();
    MainMenuEvents::OpenChapters.Raise();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"Shop:off", "Path:on"}));
    // One opening comes from Make and one from the event raised above.
    EXPECT_EQ(chaptersOpened, 2);
    MainMenuEvents::OpenShop.Raise();
    EXPECT_TRUE(ctrl->shopButtonLeftParent.active);
    ctrl->sceneObject()->SetActive(false);
    MainMenuEvents::OpenChapters.Raise();
    EXPECT_TRUE(ctrl->shopButtonLeftParent.active) << "a disabled menu does not listen";
}

// Enabled leaderboards stand over the path, which stays; disabled ones
// replace it with their own stand-in, told apart by its own events.
TEST_F(MainMenuContentTest, LeaderboardsKeepThePathOnlyWhenEnabled) {
    struct Case {
        bool enabled;
        std::vector<bool> shown;
        std::vector<std::string> events;
    };
    // With leaderboards disabled the path is hidden, so two events are expected; with them enabled
    // the path's content stays on and raises nothing, though its highlight still goes off.
    for (const Case& c :
         {Case{false, {false, false, true, false, false, true}, {"Path:off", "Leaderboards:off-on"}},
          Case{true, {false, true, true, false, false, true}, {"Leaderboards:on"}}}) {
        auto config = std::make_shared<LeaderboardsConfigDataModel>();
        config->enabled = c.enabled;
        LeaderboardsConfigState::SetConfig(config);
        Make();
        // Drops the events of arriving, which would otherwise stand before the ones compared
        // below.
        events.clear();
        ctrl->OnLeaderboardsButtonPressed();
        EXPECT_EQ(Shown(), c.shown) << c.enabled;
        EXPECT_EQ(events, c.events) << c.enabled;
        // Each pass makes its own menu. A former one left alive would still have handlers that
        // write into the same event list.
        engine::Destroy(ctrl->sceneObject());
    }
}

TEST_F(MainMenuContentTest, TheButtonsSwitchTabsAndOpenTheSettings) {
    Make();
    ctrl->shopButtonLeftParent.button->onClick.Raise();
    EXPECT_TRUE(ctrl->shopButtonLeftParent.active);
    ctrl->chapterPathParent.button->onClick.Raise();
    EXPECT_TRUE(ctrl->chapterPathParent.active);
    settings->onClick.Raise();
    // The settings panel is checked after a frame step, whereas the tabs above switch within the
    // click itself.
    StepFrame();
    EXPECT_TRUE(settingsPanel->PanelShowing());
}

}  // namespace
}  // namespace lexiburst
