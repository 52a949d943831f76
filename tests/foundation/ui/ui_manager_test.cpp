/*
 * Checks how UIManager keeps its stack of panels: what a push or pop does to the panels around it,
 * which one gets input, how sort orders are dealt out and how panels are found. Build makes three
 * recording panels and a manager, attaches listeners and empties the log, so a test sees just its
 * own pushes and pops. The log mixes entries from the panels' overrides, their own events and the
 * shared panel events, so comparing it whole fixes the order between them. Tests that need another
 * scene skip Build and make their own.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::PanelLog;
using Log = std::vector<std::string>;

// Carries no fields; a test needs just a record of a distinct type that can be handed over and
// asked for again.
struct SomeData : PanelData {};

// A panel kind whose class carries a path-like id.
class SettingsPanel : public test::RecordingPanel<> {
protected:
    // The panel's id is the part after the last slash, so this one is found as Settings.
    std::optional<std::string> SelectableId() const override { return "Popups/Menus/Settings"; }
};

// Fails as soon as its id is read, which happens during Initialise.
class BrokenIdPanel : public UIPanelCtrl {
protected:
    std::optional<std::string> SelectableId() const override { throw std::runtime_error("no id here"); }
};

class UIManagerTest : public test::EngineTest {
protected:
    UIManagerTest() { PanelLog().clear(); }

    // Three panels under one canvas, a manager canvas at order 10, then the
    // manager, which registers them.
    void Build(UIPanelShowType typeA = UIPanelShowType::Modal, UIPanelShowType typeB = UIPanelShowType::Modal,
               UIPanelShowType typeC = UIPanelShowType::Modal) {
        managerCanvas = test::MakeRootCanvas("ManagerCanvas");
        // A base other than zero makes it visible that orders start from the manager's canvas: the
        // first pushed panel gets 10 and the second 11.
        managerCanvas->sortingOrder = 10;
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        a = test::AddPanel<test::PanelA>("A", canvas->sceneObject());
        b = test::AddPanel<test::PanelB>("B", canvas->sceneObject());
        c = test::AddPanel<test::PanelC>("C", canvas->sceneObject());
        // The show type of a pushed panel decides what happens to the panel below it, so it is set
        // here before any push.
        a->panelShowType = typeA;
        b->panelShowType = typeB;
        c->panelShowType = typeC;
        manager = test::MakeManager(managerCanvas);
        // The casts are needed because the three pointers have different types, from which no
        // single list type could be deduced.
        for (UIPanelCtrl* p : {static_cast<UIPanelCtrl*>(a), static_cast<UIPanelCtrl*>(b), static_cast<UIPanelCtrl*>(c)})
            test::WatchPanel(p);
        test::WatchPanelEvents();
        // Registration deactivates the panels, which they record. Those entries are dropped so
        // that a test's log starts with its first push.
        PanelLog().clear();
    }

    static int Order(UIPanelCtrl* panel) { return panel->PanelCanvas()->sortingOrder; }
    // Reads the canvas group itself, so tests can check that it agrees with what PanelInteractive
    // reports.
    static bool GroupInteractable(UIPanelCtrl* panel) {
        return panel->sceneObject()->GetComponent<engine::CanvasGroup>()->interactable;
    }

    // These stay null unless a test calls Build. Tests with their own scene use local variables
    // instead, some under the same names.
    engine::Canvas* managerCanvas = nullptr;
    test::PanelA* a = nullptr;
    test::PanelB* b = nullptr;
    test::PanelC* c = nullptr;
    UIManager* manager = nullptr;
};

// Registering prepares panels but shows none: they are left inactive, and without a starting panel
// there is no active one either.
TEST_F(UIManagerTest, RegistrationInitializesAndDeactivatesEachPanel) {
    Build();
    for (UIPanelCtrl* p : {static_cast<UIPanelCtrl*>(a), static_cast<UIPanelCtrl*>(b), static_cast<UIPanelCtrl*>(c)}) {
        EXPECT_TRUE(p->PanelInitialised());
        EXPECT_FALSE(p->sceneObject()->activeSelf());
        EXPECT_TRUE(p->PanelCanvas()->overrideSorting);
    }
    EXPECT_TRUE(manager->HasPanel<test::PanelA>());
    EXPECT_EQ(manager->GetPanel<test::PanelB>(), b);
    EXPECT_FALSE(manager->HasPanel<TestUIPanelCtrl>());
    EXPECT_EQ(manager->ActivePanel(), nullptr);
}

// The push callback runs after the panel is shown but before the manager makes it active, so code
// in such a callback cannot rely on ActivePanel. The panel's own onPush and the shared events come
// later still.
TEST_F(UIManagerTest, PushRunsTheShowThenTheManagerActivatesThePanel) {
    Build();
    auto data = std::make_shared<SomeData>();
    manager->PushPanel<test::PanelA>(data, [&] {
        PanelLog().push_back(std::string("push callback, active ") + (manager->ActivePanel() ? "set" : "none"));
    });

    EXPECT_EQ(PanelLog(), (Log{"A configure with data", "A activate", "A onShow", "push callback, active none",
                               "A onPush", "PanelPushed A", "PanelShown A"}));
    EXPECT_EQ(manager->ActivePanel(), a);
    EXPECT_TRUE(a->PanelShowing());
    EXPECT_TRUE(a->PanelInteractive());
    EXPECT_TRUE(GroupInteractable(a));
    // The panel hands back the very record that was pushed, not a copy.
    EXPECT_EQ(a->PanelDataAs<SomeData>(), data);
}

// Both panels are modal, so A kept showing underneath and gets its input back without being
// configured or activated again, which is why the log has no entry for it. The pop callback runs
// before the hide events.
TEST_F(UIManagerTest, PopOfAShowingPanelHidesItThenActivatesTheNextOne) {
    Build();
    manager->PushPanel<test::PanelA>();
    manager->PushPanel<test::PanelB>(std::make_shared<SomeData>());
    PanelLog().clear();

    manager->PopPanel<test::PanelB>([] { PanelLog().push_back("pop callback"); });

    EXPECT_EQ(PanelLog(),
              (Log{"B deactivate", "B onPop", "pop callback", "PanelPopped B", "B onHide", "PanelHidden B"}));
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a}));
    EXPECT_EQ(manager->ActivePanel(), a);
    EXPECT_TRUE(a->PanelInteractive());
    EXPECT_FALSE(b->HasData());
    EXPECT_FALSE(b->PanelShowing());
}

TEST_F(UIManagerTest, PushingTheTopPanelAgainDoesNothing) {
    Build();
    manager->PushPanel<test::PanelA>();
    PanelLog().clear();
    bool called = false;
    // The new record and the callback are both dropped, so a caller cannot refresh the top panel
    // or wait for the callback this way.
    manager->PushPanel<test::PanelA>(std::make_shared<SomeData>(), [&] { called = true; });
    EXPECT_TRUE(PanelLog().empty());
    EXPECT_FALSE(called);
    EXPECT_FALSE(a->HasData());
}

// A panel's order is the manager canvas order plus its place in the stack, unless it forces its
// own.
TEST_F(UIManagerTest, SortOrdersFollowTheStackFromTheManagerCanvas) {
    Build();
    c->overrideSortOrder = true;
    c->forcedSortOrder = 50;
    manager->PushPanel<test::PanelA>();
    manager->PushPanel<test::PanelB>();
    EXPECT_EQ(Order(a), 10);
    EXPECT_EQ(Order(b), 11);

    manager->PushPanel<test::PanelC>();
    EXPECT_EQ(Order(c), 50);

    // A lower panel pushed again moves to the top, shows again with the new
    // record and every order is renumbered from the bottom.
    PanelLog().clear();
    manager->PushPanel<test::PanelA>(std::make_shared<SomeData>());
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{b, c, a}));
    EXPECT_EQ(Order(b), 10);
    EXPECT_EQ(Order(c), 50);
    // The stack is now B, C, A. C keeps its forced 50 but still takes up a place, so A gets 10
    // plus 2, not 11.
    EXPECT_EQ(Order(a), 12);
    EXPECT_EQ(PanelLog().front(), "A configure with data");
    EXPECT_EQ(manager->ActivePanel(), a);

    // Popping leaves the other orders as they were.
    manager->PopPanel<test::PanelB>();
    // A is now second from the bottom, which would give 11 on a renumbering, yet it keeps 12. The
    // orders still rise, just with a gap.
    EXPECT_EQ(Order(a), 12);
}

TEST_F(UIManagerTest, AModalPanelLeavesThePanelBelowVisibleButWithoutInput) {
    // A is Normal and B is Modal, which shows that the type of the upper panel counts, not that of
    // the one below.
    Build(UIPanelShowType::Normal, UIPanelShowType::Modal);
    manager->PushPanel<test::PanelA>();
    manager->PushPanel<test::PanelB>();

    EXPECT_TRUE(a->PanelShowing());
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_FALSE(a->PanelInteractive());
    EXPECT_FALSE(GroupInteractable(a));
    EXPECT_TRUE(b->PanelInteractive());
    EXPECT_EQ(manager->ActivePanel(), b);
}

TEST_F(UIManagerTest, ANormalPanelHidesThePanelBelowUntilItIsPopped) {
    Build(UIPanelShowType::Modal, UIPanelShowType::Normal);
    manager->PushPanel<test::PanelA>(std::make_shared<SomeData>());
    PanelLog().clear();
    manager->PushPanel<test::PanelB>();

    // The panel below is hidden completely before the new one is configured.
    EXPECT_EQ(PanelLog(), (Log{"A deactivate", "A onHide", "PanelHidden A", "B configure", "B activate", "B onShow",
                               "B onPush", "PanelPushed B", "PanelShown B"}));
    // ShownPanels is the stack, not the list of visible panels: A is still in it although it is
    // hidden.
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a, b}));
    EXPECT_FALSE(a->PanelShowing());
    // Hiding drops the record, so A cannot be configured from it when it comes back.
    EXPECT_FALSE(a->HasData());

    PanelLog().clear();
    manager->PopPanel<test::PanelB>();
    // Shown again without a record, and not pushed again.
    EXPECT_EQ(PanelLog(), (Log{"B deactivate", "B onPop", "PanelPopped B", "B onHide", "PanelHidden B",
                               "A configure", "A activate", "A onShow", "PanelShown A"}));
    EXPECT_EQ(manager->ActivePanel(), a);
    EXPECT_TRUE(a->PanelInteractive());
}

// Removing a covered panel must not disturb the top one. A stays visible but without input, since
// C is still above it.
TEST_F(UIManagerTest, PoppingFromTheMiddleRemovesOnlyThatPanel) {
    Build();
    manager->PushPanel<test::PanelA>();
    manager->PushPanel<test::PanelB>();
    manager->PushPanel<test::PanelC>();

    manager->PopPanel(b);

    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a, c}));
    EXPECT_EQ(manager->ActivePanel(), c);
    EXPECT_TRUE(c->PanelInteractive());
    EXPECT_FALSE(a->PanelInteractive());
    EXPECT_FALSE(b->PanelShowing());
    EXPECT_TRUE(a->PanelShowing());
}

// Requests that name no usable panel change nothing, leave their callbacks uncalled and log no
// error, so a caller waiting on a callback would wait forever.
TEST_F(UIManagerTest, TheTopPopAndTheMissingCasesDoNothingUnexpected) {
    Build();
    bool called = false;
    manager->PopPanel<test::PanelA>([&] { called = true; });  // empty stack
    manager->PushPanel<test::PanelA>();
    manager->PopPanel(b, [&] { called = true; });             // not in the stack
    manager->PopPanel<TestUIPanelCtrl>([&] { called = true; });  // not registered
    manager->PushPanel<TestUIPanelCtrl>(nullptr, [&] { called = true; });
    manager->PushPanel(std::string("nobody"), nullptr, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a}));

    manager->PushPanel<test::PanelB>();
    // With no argument the top panel is popped, here B.
    manager->PopPanel();
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a}));
    EXPECT_EQ(manager->ActivePanel(), a);
    EXPECT_FALSE(b->PanelShowing());
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

TEST_F(UIManagerTest, TheBackKeyGoesToTheTopPanelOrToTheNoPanelEvent) {
    Build();
    int noPanel = 0;
    manager->onBackPressedWithNoShownPanels.Add([&] { ++noPanel; });

    // With an empty stack the press goes to the event instead of a panel.
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(noPanel, 1);

    // A modal on top of another panel: the back key pops only the top one.
    manager->PushPanel<test::PanelA>();
    manager->PushPanel<test::PanelB>();
    // The key is still down from the first press, so it has to be released for a frame before
    // another press can register.
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    StepFrame();
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a}));
    EXPECT_EQ(noPanel, 1);

    // A panel that does not close by back stays.
    a->hideOnBackPressed = false;
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    StepFrame();
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    StepFrame();
    EXPECT_EQ(manager->ShownPanels(), (std::vector<UIPanelCtrl*>{a}));
    // A panel that refuses to close still takes the press. The event is for an empty stack, so the
    // count stays at 1.
    EXPECT_EQ(noPanel, 1);
}

TEST_F(UIManagerTest, TheCloseButtonPopsThePanel) {
    engine::Canvas* canvas = test::MakeRootCanvas();
    auto* a = test::AddPanel<test::PanelA>("A", canvas->sceneObject());
    // The button is assigned before the manager is made, because registration initialises the
    // panel.
    a->closeButton = test::AddButton("Close", a->sceneObject());
    UIManager* manager = test::MakeManager();
    manager->PushPanel(a);

    test::Click(a->closeButton.Get());
    EXPECT_EQ(manager->ActivePanel(), nullptr);
    EXPECT_FALSE(a->PanelShowing());
}

// The canvas made first supplies the registered panel. The second one of that type is left
// untouched, so it is neither initialised nor hidden and stays active in the scene.
TEST_F(UIManagerTest, OnlyTheFirstPanelOfATypeIsRegistered) {
    engine::Canvas* first = test::MakeRootCanvas("First");
    engine::Canvas* second = test::MakeRootCanvas("Second");
    auto* original = test::AddPanel<test::PanelA>("A1", first->sceneObject());
    auto* duplicate = test::AddPanel<test::PanelA>("A2", second->sceneObject());
    UIManager* manager = test::MakeManager();

    EXPECT_EQ(manager->GetPanel<test::PanelA>(), original);
    EXPECT_TRUE(original->PanelInitialised());
    EXPECT_FALSE(original->sceneObject()->activeSelf());
    EXPECT_FALSE(duplicate->PanelInitialised());
    EXPECT_TRUE(duplicate->sceneObject()->activeSelf());

    // Registering again adds panels of canvases built later and keeps the rest.
    engine::Canvas* later = test::MakeRootCanvas("Later");
    auto* added = test::AddPanel<test::PanelB>("B", later->sceneObject());
    // The duplicate is passed over again, because its type is still taken by the original.
    manager->RegisterPanels();
    EXPECT_EQ(manager->GetPanel<test::PanelB>(), added);
    EXPECT_EQ(manager->GetPanel<test::PanelA>(), original);
    EXPECT_FALSE(duplicate->PanelInitialised());
}

TEST_F(UIManagerTest, PanelsAreFoundByTheLastSegmentOfTheirId) {
    engine::Canvas* canvas = test::MakeRootCanvas();
    auto* settings = test::AddPanel<SettingsPanel>("Settings", canvas->sceneObject());
    UIManager* manager = test::MakeManager();

    EXPECT_EQ(settings->PanelId(), std::optional<std::string>("Settings"));
    EXPECT_EQ(manager->GetPanel(std::string("Settings")), settings);
    // The lookup is case-sensitive, and an unknown id gives null.
    EXPECT_EQ(manager->GetPanel(std::string("settings")), nullptr);
    manager->PushPanel(std::string("Settings"));
    EXPECT_EQ(manager->ActivePanel(), settings);
}

TEST_F(UIManagerTest, AnIdThatCannotBeReadIsLoggedAndThrownOn) {
    engine::Canvas* canvas = test::MakeRootCanvas();
    auto* broken = test::AddPanel<BrokenIdPanel>("Broken", canvas->sceneObject());
    // Called directly, without a manager, so that the exception reaches this check. The panel logs
    // the message before throwing it on and does not count as initialised.
    EXPECT_THROW(broken->Initialise(), std::runtime_error);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no id here"));
    EXPECT_FALSE(broken->PanelInitialised());
}

// The missing canvases are logged as an error, but the manager can still be asked about panels and
// simply has none.
TEST_F(UIManagerTest, ASceneWithoutCanvasesRegistersNothing) {
    UIManager* manager = test::MakeManager();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "There are no canvases in the scene to find panels under."));
    EXPECT_FALSE(manager->HasPanel<TestUIPanelCtrl>());
}

TEST_F(UIManagerTest, TheStartingPanelIsPushedAtStart) {
    engine::Canvas* canvas = test::MakeRootCanvas();
    auto* start = test::AddPanel<TestUIPanelCtrl>("Start", canvas->sceneObject());
    // No frame is stepped here: the starting panel is already active when MakeManager returns.
    // Without a manager canvas the orders start at 0, where Build has them start at 10.
    UIManager* manager = test::MakeManager(nullptr, start);
    EXPECT_EQ(manager->ActivePanel(), start);
    EXPECT_TRUE(start->PanelShowing());
    EXPECT_EQ(start->PanelCanvas()->sortingOrder, 0);
}

}  // namespace
}  // namespace lexiburst
