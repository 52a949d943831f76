/*
 * Drives the leaderboards panel through its locked state, its two tabs and its two list headings.
 * The fixture sets the config, builds a plain object for each part the panel switches, wires the
 * references and then calls Initialise and Show. Tests raise a heading's click event and read the
 * result from the active state of those objects. Tab and list are separate choices, so both are
 * checked after each click.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/ui/leaderboards_ui_panel_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Holds the panel and the objects it turns on and off, already initialised and shown when a test
// begins.
class LeaderboardPanelUi : public test::EngineTest {
protected:
    LeaderboardPanelUi() {
        LeaderboardsProgressionService::ProgressionService().CheckAndLoadFirstTime();
        auto config = std::make_shared<LeaderboardsConfigDataModel>();
        config->unlockLevel = 12;  // off: setting it starts no run
        // The config is set before the panel is shown, since the locked text takes its number from
        // unlockLevel.
        LeaderboardsConfigState::SetConfig(config);

        root = engine::SceneObject::Create("LeaderboardsPanel");
        panel = root->AddComponent<LeaderboardsUiPanelCtrl>();
        Heading(panel->leaderboardsHeading, "Leaderboards");
        Heading(panel->leaguesHeading, "Leagues");
        Heading(panel->globalHeading, "Global");
        Heading(panel->localHeading, "Local");
        locked = Child("Locked");
        panel->lockedObjects = {locked};
        panel->lockedText = engine::SceneObject::Create("LockedText", root)->AddComponent<engine::Text>();
        boards = Child("Boards");
        leagues = Child("League");
        panel->leaderboardObjects = {boards};
        panel->leagueObjects = {leagues};
        global = Child("GlobalList");
        local = Child("LocalList");
        panel->globalList = global;
        panel->localList = local;
        // The order matters: references first, then Initialise, then Show, so the panel finds its
        // parts when it sets the opening state.
        panel->Initialise();
        panel->Show(nullptr, {});
    }
    engine::SceneObject* Child(const std::string& name) { return engine::SceneObject::Create(name, root); }
    // Fills a heading with a button and one object for each look, which is why Selected can read
    // index 0 of both lists.
    void Heading(LeaderboardHeadingButtonGroup& group, const std::string& name) {
        auto* object = Child(name);
        group.button = object->AddComponent<engine::Button>();
        group.selectedObjects = {Child(name + "Selected")};
        group.unselectedObjects = {Child(name + "Unselected")};
    }
    // Tells whether a heading is selected and checks on the way that its parts agree: exactly one
    // of its two objects is active, and the button is interactable only while unselected.
    static bool Selected(const LeaderboardHeadingButtonGroup& group) {
        const bool on = group.selectedObjects[0].Get()->activeSelf();
        EXPECT_NE(on, group.unselectedObjects[0].Get()->activeSelf());
        EXPECT_EQ(group.button.Get()->interactable, !on);
        return on;
    }

    engine::SceneObject* root = nullptr;
    LeaderboardsUiPanelCtrl* panel = nullptr;
    engine::SceneObject *locked = nullptr, *boards = nullptr, *leagues = nullptr, *global = nullptr, *local = nullptr;
};

TEST_F(LeaderboardPanelUi, LockedShowsTheUnlockLevel) {
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_EQ(panel->lockedText.Get()->text, "12");
}

TEST_F(LeaderboardPanelUi, TabsAndHeadingsSwitchWhatShows) {
    struct Case {
        const char* click;
        bool boards, global;
    };
    // The list choice survives a tab change: Local followed by Leagues still has the local list
    // on. Each click goes to a heading that is unselected at that moment, so the table never
    // presses a disabled button.
    const Case cases[] = {
        {"Leagues", false, true},
        {"Leaderboards", true, true},
        {"Local", true, false},
        {"Global", true, true},
        {"Local", true, false},
        {"Leagues", false, false},
    };
    // Any name other than the three tested gives the global heading, so a mistyped click would act
    // as "Global".
    const auto group = [&](const std::string& name) -> LeaderboardHeadingButtonGroup& {
        if (name == "Leagues") return panel->leaguesHeading;
        if (name == "Leaderboards") return panel->leaderboardsHeading;
        if (name == "Local") return panel->localHeading;
        return panel->globalHeading;
    };
    // Configured: the leaderboards tab with its global list.
    EXPECT_TRUE(Selected(panel->leaderboardsHeading));
    EXPECT_TRUE(Selected(panel->globalHeading));
    for (const auto& c : cases) {
        group(c.click).button.Get()->onClick.Raise();
        EXPECT_EQ(boards->activeSelf(), c.boards) << c.click;
        EXPECT_EQ(leagues->activeSelf(), !c.boards) << c.click;
        EXPECT_EQ(Selected(panel->leaderboardsHeading), c.boards) << c.click;
        EXPECT_EQ(Selected(panel->leaguesHeading), !c.boards) << c.click;
        EXPECT_EQ(global->activeSelf(), c.global) << c.click;
        EXPECT_EQ(local->activeSelf(), !c.global) << c.click;
        EXPECT_EQ(Selected(panel->globalHeading), c.global) << c.click;
    }
}

}  // namespace
}  // namespace lexiburst
