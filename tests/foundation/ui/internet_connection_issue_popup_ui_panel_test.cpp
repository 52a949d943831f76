/*
 * Checks that the connection popup gives exactly one answer, retry or exit, for each time it is
 * shown with a record, however it is closed. The answers come from callbacks on the record passed
 * to PushPanel, which the fixture turns into entries in a list. A base panel stays at the bottom
 * of the manager's stack, so a closed popup can be recognised by the base being active again.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "foundation/ui/internet_connection_issue_popup_ui_panel.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Log = std::vector<std::string>;

class InternetPopupTest : public test::EngineTest {
public:
    InternetPopupTest() {
        engine::Canvas* canvas = test::MakeRootCanvas();
        base = test::AddPanel<TestUIPanelCtrl>("Base", canvas->sceneObject());
        cover = test::AddPanel<test::PanelA>("Cover", canvas->sceneObject());
        // A normal panel hides what lies beneath it, which makes pushing this one another way of
        // closing the popup.
        cover->panelShowType = UIPanelShowType::Normal;
        popup = test::AddPanel<InternetConnectionIssuePopupUIPanel>("NoInternet", canvas->sceneObject());
        popup->retryButton = test::AddButton("Retry", popup->sceneObject());
        popup->exitButton = test::AddButton("Exit", popup->sceneObject());
        manager = test::MakeManager();
        manager->PushPanel(base);
    }

    // Each showing in a test gets its own record, while all records write to the same list, so a
    // late or repeated answer to an earlier one would show up as well.
    std::shared_ptr<InternetConnectionIssuePopupPanelData> Record() {
        auto data = std::make_shared<InternetConnectionIssuePopupPanelData>();
        data->RetryCallback.Add([this] { answers.push_back("retry"); });
        data->ExitCallback.Add([this] { answers.push_back("exit"); });
        return data;
    }

    // The key is released in a frame of its own, so the input state is back to normal and a later
    // press counts as a new one.
    void PressBack() {
        engine::InputFeed::KeyDown(engine::KeyCode::Escape);
        StepFrame();
        engine::InputFeed::KeyUp(engine::KeyCode::Escape);
        StepFrame();
    }

    Log answers;
    TestUIPanelCtrl* base = nullptr;
    test::PanelA* cover = nullptr;
    InternetConnectionIssuePopupUIPanel* popup = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(InternetPopupTest, EveryWayOfClosingAnswersExactlyOnce) {
    // One way of closing the popup, run while it is showing, and the answers it should leave
    // behind.
    struct Case {
        const char* name;
        std::function<void(InternetPopupTest&)> close;
        Log expected;
    };
    // Only the retry button answers retry. The last three cases press none of the popup's buttons,
    // and each of them counts as exit.
    const std::vector<Case> cases = {
        {"retry button", [](InternetPopupTest& t) { test::Click(t.popup->retryButton.Get()); }, {"retry"}},
        {"exit button", [](InternetPopupTest& t) { test::Click(t.popup->exitButton.Get()); }, {"exit"}},
        {"back key", [](InternetPopupTest& t) { t.PressBack(); }, {"exit"}},
        {"popped by the manager", [](InternetPopupTest& t) { t.manager->PopPanel(t.popup); }, {"exit"}},
        {"hidden beneath a normal panel", [](InternetPopupTest& t) { t.manager->PushPanel(t.cover); }, {"exit"}},
    };
    for (const Case& c : cases) {
        answers.clear();
        manager->PushPanel(popup, Record());
        c.close(*this);
        // Whatever follows answers nothing more.
        test::Click(popup->retryButton.Get());
        // The popup is already closed here, so neither click nor the further pop may add to the
        // answers.
        test::Click(popup->exitButton.Get());
        manager->PopPanel(popup);
        EXPECT_EQ(answers, c.expected) << c.name;
        EXPECT_FALSE(popup->PanelShowing()) << c.name;
        // Matters for the last case, where the cover is still open. In the other cases it was
        // never pushed, and the pop leaves the base active.
        manager->PopPanel(cover);
        ASSERT_EQ(manager->ActivePanel(), base) << c.name;
    }
}

TEST_F(InternetPopupTest, RetryThatClosesThePopupItselfIsTheOnlyAnswer) {
    auto data = Record();
    // Added after the handler that notes "retry", and closes the popup while the retry event is
    // still being raised. A pop alone answers exit, so the popup has to count itself as answered
    // before it raises retry.
    data->RetryCallback.Add([this] { manager->PopPanel(popup); });
    manager->PushPanel(popup, data);
    test::Click(popup->retryButton.Get());
    EXPECT_EQ(answers, (Log{"retry"}));
    EXPECT_FALSE(popup->retryButton->interactable);
    EXPECT_EQ(manager->ActivePanel(), base);

    // A new showing makes retry usable again.
    manager->PushPanel(popup, Record());
    EXPECT_TRUE(popup->retryButton->interactable);
}

TEST_F(InternetPopupTest, WithoutARecordNothingAnswers) {
    // Pushed without a record there is nobody to answer, yet the exit button must still close the
    // popup.
    manager->PushPanel(popup);
    test::Click(popup->exitButton.Get());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(manager->ActivePanel(), base);
}

}  // namespace
}  // namespace lexiburst
