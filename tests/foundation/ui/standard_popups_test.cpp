/*
 * Drives the confirmation and text input popups, and the component that shows or hides a panel by
 * its id, through a UIManager and simulated input. The fixture builds the panels under one canvas,
 * lets the manager register them and pushes a base panel, so a popup that closes leaves that base
 * active. A test hands a popup a record whose callbacks append words to the shared PanelLog, then
 * clicks or presses back. Comparing the whole log checks order and repeats as well as presence,
 * which is why tests clear it before a new phase.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/control_panel_from_engine_event_ctrl.h"
#include "foundation/ui/generic_text_input_popup_ui_panel.h"
#include "foundation/ui/test_ui_panel_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::PanelLog;
using Log = std::vector<std::string>;

// The back key as the platform delivers it, down then up over two frames.
template <typename Fixture>
void PressBack(Fixture& fixture) {
    // The release leaves the key up, so a test can call this twice and get a fresh press the
    // second time.
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    fixture.Step();
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    fixture.Step();
}

class StandardPopupsTest : public test::EngineTest {
public:
    // Public so that the free function PressBack can advance frames, since the rest of the fixture
    // is protected.
    void Step() { StepFrame(); }

protected:
    StandardPopupsTest() {
        // The log is static and outlives a test, so entries of the previous test must go before
        // anything here can be recorded.
        PanelLog().clear();
        canvas = test::MakeRootCanvas();
        base = test::AddPanel<TestUIPanelCtrl>("Base", canvas->sceneObject());

        confirmation = test::AddPanel<ConfirmationPopupUIPanel>("Confirmation", canvas->sceneObject());
        confirmation->headerText = engine::CreateUIObject("Header", confirmation->sceneObject())->AddComponent<engine::Text>();
        confirmation->bodyText = engine::CreateUIObject("Body", confirmation->sceneObject())->AddComponent<engine::Text>();
        confirmation->confirmButton = test::AddButton("Confirm", confirmation->sceneObject());
        confirmation->denyButton = test::AddButton("Deny", confirmation->sceneObject());

        textInput = test::AddPanel<GenericTextInputPopupUIPanel>("TextInput", canvas->sceneObject());
        textInput->inputText = engine::CreateUIObject("Field", textInput->sceneObject())->AddComponent<engine::InputField>();
        textInput->placeholderText =
            engine::CreateUIObject("Placeholder", textInput->sceneObject())->AddComponent<engine::Text>();
        textInput->confirmButton = test::AddButton("Confirm", textInput->sceneObject());
        textInput->denyButton = test::AddButton("Deny", textInput->sceneObject());

        // The manager comes last because it registers the panels that exist when it wakes. A panel
        // built after this line needs another RegisterPanels call, as ControlPanelTest makes.
        manager = test::MakeManager();
        manager->PushPanel(base);
    }

    // Makes a new record on each call, so a test can change its flags without touching an earlier
    // showing. The close flags keep their defaults, with which the popup is expected to stay open
    // after an answer.
    std::shared_ptr<ConfirmationPopupPanelData> ConfirmationRecord() {
        auto data = std::make_shared<ConfirmationPopupPanelData>();
        data->ConfirmationHeaderText = "Sure?";
        data->ConfirmationBodyText = "Really sure?";
        data->ConfirmCallback.Add([] { PanelLog().push_back("confirmed"); });
        data->DenyCallback.Add([] { PanelLog().push_back("denied"); });
        return data;
    }

    // The confirm callback logs the text it receives, so the log proves which text was delivered:
    // a field holding Ann gives "confirmed Ann". No validation is set here; the test that needs
    // one adds it.
    std::shared_ptr<GenericTextInputPopupPanelData> TextRecord() {
        auto data = std::make_shared<GenericTextInputPopupPanelData>();
        data->InputFieldText = "Guest";
        data->InputFieldPlaceholderText = "Your name";
        data->ConfirmCallback.Add([](const std::string& text) { PanelLog().push_back("confirmed " + text); });
        data->DenyCallback.Add([] { PanelLog().push_back("denied"); });
        return data;
    }

    // Open means being the manager's active panel. A popup still in the stack but covered by
    // another panel counts as not open.
    bool ConfirmationOpen() const { return manager->ActivePanel() == confirmation; }
    bool TextInputOpen() const { return manager->ActivePanel() == textInput; }

    engine::Canvas* canvas = nullptr;
    TestUIPanelCtrl* base = nullptr;
    ConfirmationPopupUIPanel* confirmation = nullptr;
    GenericTextInputPopupUIPanel* textInput = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(StandardPopupsTest, ConfirmationFillsItselfFromItsRecord) {
    auto data = ConfirmationRecord();
    // Hiding the deny button must not affect the confirm button, which is checked below as well.
    data->ShowDenyButton = false;
    manager->PushPanel(confirmation, data);

    EXPECT_EQ(confirmation->headerText->text, "Sure?");
    EXPECT_EQ(confirmation->bodyText->text, "Really sure?");
    EXPECT_FALSE(confirmation->denyButton->sceneObject()->activeSelf());
    EXPECT_TRUE(confirmation->confirmButton->sceneObject()->activeSelf());
}

// Three clicks leave one entry: the first confirm makes both buttons non-interactable, and Click
// is refused on such a button. With no close flag set, the used popup stays on screen.
TEST_F(StandardPopupsTest, ConfirmationAnswersOnceAndStaysOpenUnlessToldToClose) {
    manager->PushPanel(confirmation, ConfirmationRecord());
    test::Click(confirmation->confirmButton.Get());
    test::Click(confirmation->confirmButton.Get());
    test::Click(confirmation->denyButton.Get());

    EXPECT_EQ(PanelLog(), (Log{"confirmed"}));
    EXPECT_TRUE(ConfirmationOpen());
    EXPECT_FALSE(confirmation->confirmButton->interactable);
    EXPECT_FALSE(confirmation->denyButton->interactable);

    // The next showing answers again.
    manager->PushPanel(base);
    // The base was moved to the top first, because pushing the panel already on top is ignored and
    // would not count as a new showing. The log is not cleared, so the second answer must follow
    // the first.
    manager->PushPanel(confirmation, ConfirmationRecord());
    EXPECT_TRUE(confirmation->confirmButton->interactable);
    test::Click(confirmation->denyButton.Get());
    EXPECT_EQ(PanelLog(), (Log{"confirmed", "denied"}));
}

// Runs both buttons against both close flags. A popup closes only through the flag of the button
// that was clicked: confirming with just closeOnDeny set leaves it open.
TEST_F(StandardPopupsTest, ConfirmationClosesAfterTheCallbackWhenTheRecordSaysSo) {
    struct Case {
        bool confirm;
        bool closeOnConfirm;
        bool closeOnDeny;
        bool open;
    };
    // Each row sets exactly one flag. Rows one and three set the flag of the clicked button and
    // expect a close; rows two and four set the other flag and expect the popup to remain.
    for (const Case& c : {Case{true, true, false, false}, Case{true, false, true, true}, Case{false, false, true, false},
                          Case{false, true, false, true}}) {
        PanelLog().clear();
        auto data = ConfirmationRecord();
        data->CloseOnConfirm = c.closeOnConfirm;
        data->CloseOnDeny = c.closeOnDeny;
        // Listening to onPop puts the closing into the same log as the answer, so the expected
        // order shows that the callback runs before the popup is popped.
        confirmation->onPop.Add([] { PanelLog().push_back("popped"); });
        manager->PushPanel(confirmation, data);
        test::Click(c.confirm ? confirmation->confirmButton.Get() : confirmation->denyButton.Get());

        const std::string answer = c.confirm ? "confirmed" : "denied";
        const Log expected = c.open ? Log{answer} : Log{answer, "popped"};
        EXPECT_EQ(PanelLog(), expected) << answer;
        EXPECT_EQ(ConfirmationOpen(), c.open) << answer;
        // Listeners stay on the panel between rows. Without this, the third row would close with
        // three of them attached and log "popped" three times.
        confirmation->onPop.Clear();
        // Takes away a popup that the row left open, so the next push is a new showing. After a
        // row that closed it, the popup is no longer in the stack and this does nothing.
        manager->PopPanel(confirmation);
    }
}

// Back counts as a denial even while the deny button is hidden, and it follows CloseOnDeny just as
// a click does.
TEST_F(StandardPopupsTest, TheBackKeyOnAConfirmationTakesTheDenyPath) {
    auto data = ConfirmationRecord();
    data->ShowDenyButton = false;
    manager->PushPanel(confirmation, data);
    PressBack(*this);
    EXPECT_EQ(PanelLog(), (Log{"denied"}));
    EXPECT_TRUE(ConfirmationOpen());  // CloseOnDeny is off

    data = ConfirmationRecord();
    data->CloseOnDeny = true;
    // The popup is still on top from the first half, so the base has to cover it before it can be
    // shown again with the new record.
    manager->PushPanel(base);
    manager->PushPanel(confirmation, data);
    PressBack(*this);
    // The log still holds the first denial, hence two entries.
    EXPECT_EQ(PanelLog(), (Log{"denied", "denied"}));
    EXPECT_EQ(manager->ActivePanel(), base);
}

// A push without a record leaves the texts and the hidden deny button from the last showing, but
// not that record's callbacks. The click still uses up the answer, so the buttons go dead while
// nothing is logged and the popup stays.
TEST_F(StandardPopupsTest, AConfirmationWithoutARecordKeepsItsLookAndAnswersNothing) {
    auto data = ConfirmationRecord();
    data->ShowDenyButton = false;
    manager->PushPanel(confirmation, data);
    manager->PushPanel(base);

    manager->PushPanel(confirmation);
    EXPECT_EQ(confirmation->headerText->text, "Sure?");
    EXPECT_FALSE(confirmation->denyButton->sceneObject()->activeSelf());
    test::Click(confirmation->confirmButton.Get());
    EXPECT_TRUE(PanelLog().empty());
    EXPECT_FALSE(confirmation->confirmButton->interactable);
    EXPECT_TRUE(ConfirmationOpen());
}

TEST_F(StandardPopupsTest, TextInputConfirmsOnlyTextItsValidationAccepts) {
    auto data = TextRecord();
    data->CloseOnConfirm = true;
    // Guest is long enough with five letters but is refused by name, while Ann passes with exactly
    // the minimum of three.
    data->InputValidation = [](const std::string& text) { return text.size() >= 3 && text != "Guest"; };
    manager->PushPanel(textInput, data);
    EXPECT_EQ(textInput->inputText->text(), "Guest");
    EXPECT_EQ(textInput->placeholderText->text, "Your name");

    test::Click(textInput->confirmButton.Get());
    EXPECT_TRUE(PanelLog().empty());
    EXPECT_TRUE(TextInputOpen());
    // A refused text does not use up the answer: the button stays usable, so the player can
    // correct the text and confirm again.
    EXPECT_TRUE(textInput->confirmButton->interactable);

    textInput->inputText->SetText("Ann");
    test::Click(textInput->confirmButton.Get());
    EXPECT_EQ(PanelLog(), (Log{"confirmed Ann"}));
    EXPECT_EQ(manager->ActivePanel(), base);
}

TEST_F(StandardPopupsTest, ReturnAndKeypadEnterEndTheEditWithoutAnswering) {
    for (engine::KeyCode key : {engine::KeyCode::Return, engine::KeyCode::KeypadEnter}) {
        PanelLog().clear();
        auto data = TextRecord();
        data->InputFieldText = "";
        manager->PushPanel(textInput, data);
        // The field has to be focused before text is fed, and a frame passes before the key goes
        // down, so that Bo is already in the field when the edit ends.
        textInput->inputText->ActivateInputField();
        engine::InputFeed::Text("Bo");
        StepFrame();
        engine::InputFeed::KeyDown(key);
        StepFrame();
        engine::InputFeed::KeyUp(key);
        StepFrame();

        EXPECT_FALSE(textInput->inputText->isFocused());
        EXPECT_EQ(textInput->inputText->text(), "Bo");  // no line break in the name
        EXPECT_TRUE(PanelLog().empty());
        EXPECT_TRUE(TextInputOpen());

        // Ending the edit left the popup unanswered, so this click is its first answer and carries
        // the typed text.
        test::Click(textInput->confirmButton.Get());
        EXPECT_EQ(PanelLog(), (Log{"confirmed Bo"}));
        // The popup stays in the stack after confirming. Covering it makes the push for the second
        // key a new showing with a new record.
        manager->PushPanel(base);
    }
}

TEST_F(StandardPopupsTest, TextInputDenyAndBackKey) {
    auto data = TextRecord();
    data->CloseOnDeny = true;
    manager->PushPanel(textInput, data);
    test::Click(textInput->denyButton.Get());
    EXPECT_EQ(PanelLog(), (Log{"denied"}));
    EXPECT_EQ(manager->ActivePanel(), base);

    // The back key closes it without denying.
    PanelLog().clear();
    // This record leaves CloseOnDeny at its default, so the close comes from the back key itself.
    // That differs from the confirmation popup, where back runs the deny callback.
    manager->PushPanel(textInput, TextRecord());
    PressBack(*this);
    EXPECT_TRUE(PanelLog().empty());
    EXPECT_EQ(manager->ActivePanel(), base);
}

// With no record, confirm is refused and leaves its button usable, whereas deny counts as the
// answer and disables the confirm button, though no callback runs and the popup stays open.
TEST_F(StandardPopupsTest, TextInputWithoutARecordConfirmsNothing) {
    manager->PushPanel(textInput);
    test::Click(textInput->confirmButton.Get());
    EXPECT_TRUE(textInput->confirmButton->interactable);
    test::Click(textInput->denyButton.Get());
    EXPECT_FALSE(textInput->confirmButton->interactable);
    EXPECT_TRUE(TextInputOpen());
    EXPECT_TRUE(PanelLog().empty());
}

// Adds a panel that is reached by id and a control that names it. The base constructor has already
// created the manager, so the new panel has to be registered separately.
class ControlPanelTest : public StandardPopupsTest {
protected:
    ControlPanelTest() {
        control = engine::SceneObject::Create("Control")->AddComponent<ControlPanelFromEngineEventCtrl>();
        control->onShowComplete.Add([] { PanelLog().push_back("onShowComplete"); });
        control->onHideComplete.Add([] { PanelLog().push_back("onHideComplete"); });
        target = test::AddPanel<test::PanelA>("Target", canvas->sceneObject());
        // Set before RegisterPanels, so the panel is registered with its id already in place.
        target->panelId = "Target";
        manager->RegisterPanels();
    }

    ControlPanelFromEngineEventCtrl* control = nullptr;
    test::PanelA* target = nullptr;
};

TEST_F(ControlPanelTest, TriggerAndHideThePanelNamedByItsId) {
    control->panelId = "Target";
    // Building and registering the target logs its own activation changes, which must not mix with
    // what Trigger causes.
    PanelLog().clear();
    auto data = std::make_shared<PanelData>();
    control->Trigger(data, [] { PanelLog().push_back("showComplete"); });
    EXPECT_EQ(manager->ActivePanel(), target);
    EXPECT_TRUE(target->HasData());
    // The callback passed to Trigger runs before the control's own onShowComplete event, and both
    // come after the panel is configured and active.
    EXPECT_EQ(PanelLog(), (Log{"Target configure with data", "Target activate", "showComplete", "onShowComplete"}));

    PanelLog().clear();
    control->Hide();
    EXPECT_EQ(PanelLog(), (Log{"Target deactivate", "onHideComplete"}));
    EXPECT_EQ(manager->ActivePanel(), base);
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

// Trigger and Hide report a failed lookup with different messages, and neither changes the active
// panel.
TEST_F(ControlPanelTest, AnEmptyOrUnknownIdIsReported) {
    control->Trigger();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Failed to obtain panel for . Please check Id is valid."));

    control->panelId = "Nope";
    control->Hide();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Panel for Nope was not found. Check it is under the UIManager and Id is valid."));
    EXPECT_EQ(manager->ActivePanel(), base);
}

TEST_F(ControlPanelTest, ARoundThatHasEndedBlocksItSilently) {
    control->panelId = "Target";
    control->blockFromGameEnded = true;
    GameplayEndingState::GameEndTriggered = true;
    control->Trigger();
    EXPECT_EQ(manager->ActivePanel(), base);
    // Blocking leaves no entry at any log level, unlike an id that cannot be found.
    EXPECT_TRUE(log().Entries().empty());

    // The flag is static. Resetting it shows that the same control works again, and it also keeps
    // the ended round from reaching later tests; a failed EXPECT above does not skip this line.
    GameplayEndingState::GameEndTriggered = false;
    control->Trigger();
    EXPECT_EQ(manager->ActivePanel(), target);
}

}  // namespace
}  // namespace lexiburst
