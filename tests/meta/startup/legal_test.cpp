/*
 * Covers the legal side of start-up: the consent popup and the step that waits for it, links in
 * the popup's text, buttons that open configured addresses, the support email, and the device id
 * button. A base fixture swaps the platform's URL opener for a list, so tests compare addresses
 * instead of leaving the app. One derived fixture builds the popup with its text and button, the
 * other puts legal settings in force. Settings and platform handlers are shared by the whole
 * process, so tests set what they rely on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/startup/gdpr_popup_initialisation_step_ctrl.h"
#include "meta/startup/gdpr_popup_ui_panel.h"
#include "meta/startup/get_support_email_qry.h"
#include "meta/startup/idfv_button.h"
#include "meta/startup/legal_events.h"
#include "meta/startup/open_legal_urls_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;

// Addresses the platform was asked to open.
class LegalTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::PlatformRequests::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The handler captures this fixture and must be gone before the fixture is.
        engine::PlatformRequests::SetUrlHandler({});
        EngineTest::TearDown();
    }
    std::vector<std::string> opened;
};

// The popup's body laid out without a canvas, so screen points are its
// local points: with the default metrics a character is 6 units wide at
// size 10, "terms" runs from x -100 to -70 and "privacy" from -40 to 2 on
// the first line (y about 45); x 150 is off the text.
class GdprPopupTest : public LegalTest {
protected:
    // Each point lies well inside its target. From -100, the 5 letters of "terms" take 30 units
    // and end at -70, " and " takes 30 more to -40, and the 7 letters of "privacy" take 42 to 2.
    // Changing the wording, the font size or the body's width moves these ranges.
    static constexpr Vector2 kTerms{-85.0f, 45.0f};
    static constexpr Vector2 kBetween{-55.0f, 45.0f};
    static constexpr Vector2 kPrivacy{-20.0f, 45.0f};
    static constexpr Vector2 kOffTheText{150.0f, 0.0f};

    void SetUp() override {
        // Without the base set-up the addresses would not be recorded.
        LegalTest::SetUp();
        canvas = test::MakeRootCanvas("Panels");
        panel = test::AddPanel<GdprPopupUIPanel>("GdprPopup", canvas->sceneObject());
        panel->tosUrl = "https://example.test/terms";
        panel->privacyUrl = "https://example.test/privacy";
        agree = test::AddButton("AgreeButton", panel->sceneObject());
        panel->agreeButton = agree;
        auto* body = engine::CreateUIObject("Body");
        body->GetComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        auto* text = body->AddComponent<engine::Text>();
        text->text = "<link=terms>terms</link> and <link=privacy>privacy</link>";
        text->fontSize = 10.0f;
        panel->bodyText = text;
        test::MakeManager(canvas);
        confirmedToken = LegalEvents::GdprPopupConfirmed.Add([this] { ++confirmed; });
    }
    void Tap(Vector2 at) {
        // Press and release at the same point, both queued before any frame runs, so the touch
        // cannot count as a drag.
        engine::InputFeed::Touch(0, engine::TouchPhase::Began, at);
        engine::InputFeed::Touch(0, engine::TouchPhase::Ended, at);
        StepFrames(2);
    }

    engine::Canvas* canvas = nullptr;
    GdprPopupUIPanel* panel = nullptr;
    engine::Button* agree = nullptr;
    engine::Subscription confirmedToken;
    int confirmed = 0;
};

TEST_F(GdprPopupTest, TheStepShowsThePopupAndHoldsUntilThePlayerAgrees) {
    auto* step = engine::SceneObject::Create("Splash")->AddComponent<GdprPopupInitialisationStepCtrl>();
    step->Initialise();
    // The popup gets a few frames to come up; the step must still be waiting after them.
    StepFrames(3);
    EXPECT_TRUE(panel->PanelShowing());
    EXPECT_FALSE(step->Complete());
    test::Click(agree);
    // Checked without stepping a frame: agreeing completes the step at once, while the popup takes
    // some frames to go.
    EXPECT_TRUE(step->Complete());
    EXPECT_EQ(confirmed, 1);
    StepFrames(3);
    EXPECT_FALSE(panel->PanelShowing());
}

TEST_F(GdprPopupTest, AgreeingDisablesTheButtonSoASecondTapDoesNothing) {
    panel->PushPanel();
    StepFrames(2);
    int clicked = 0;
    // The panel's own event, counted beside the global confirmation, so both are shown to fire
    // once.
    auto token = panel->onClickAgreeButton.Add([&clicked] { ++clicked; });
    test::Click(agree);
    EXPECT_FALSE(agree->interactable);
    test::Click(agree);
    // Called directly, past the disabled button, so the panel itself has to ignore a second
    // agreement.
    panel->AgreeClicked();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(clicked, 1);
}

// The panel remembers the link last chosen and opens an address when that choice changes. A gap
// between links leaves the memory alone, a tap off the text clears it, and going straight from one
// link to the other counts as a change.
TEST_F(GdprPopupTest, ALinkOpensOncePerVisitToTheText) {
    panel->PushPanel();
    StepFrames(2);
    Tap(kTerms);
    Tap(kTerms);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/terms"}) << "the same link twice opens once";
    Tap(kBetween);
    Tap(kTerms);
    EXPECT_EQ(opened.size(), 1u) << "text that is no link keeps the choice";
    Tap(kOffTheText);
    Tap(kTerms);
    EXPECT_EQ(opened.size(), 2u) << "off the text and back opens it again";
    Tap(kPrivacy);
    EXPECT_EQ(opened.back(), "https://example.test/privacy");
    EXPECT_EQ(panel->SelectedLinkIndex(), GdprPopupUIPanel::PrivacyPolicyLinkIndex);
}

TEST_F(GdprPopupTest, LinkIndicesMapToTheirAddressesAndEmptyOnesOpenNothing) {
    panel->HandleLinkSelection(0);
    panel->HandleLinkSelection(1);
    // There are two links, 0 and 1, so an index past them must open nothing, and the list stays at
    // two.
    panel->HandleLinkSelection(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/terms", "https://example.test/privacy"}));
    panel->tosUrl.clear();
    panel->HandleLinkSelection(0);
    EXPECT_EQ(opened.size(), 2u);
}

class LegalConfigTest : public LegalTest {
protected:
    static void SetLegal(std::shared_ptr<LegalConfigDataModel> legal) {
        // A fresh settings object replaces the one in force, with no other part filled in; null is
        // accepted and means settings without a legal part.
        auto settings = std::make_shared<GameSettingsConfigDataModel>();
        settings->legalConfig = std::move(legal);
        GameSettingsConfigState::SetConfig(settings);
    }
    // Created while the fixture is being constructed, before SetUp, so the engine has to be ready
    // by the end of the base class's constructor.
    OpenLegalUrlsCtrl* ctrl = engine::SceneObject::Create("Legal")->AddComponent<OpenLegalUrlsCtrl>();
};

TEST_F(LegalConfigTest, TheLegalButtonsOpenTheConfiguredAddresses) {
    auto legal = std::make_shared<LegalConfigDataModel>();
    legal->privacyPolicyUrl = "https://example.test/p";
    legal->termsOfServiceUrl = "https://example.test/t";
    SetLegal(legal);
    ctrl->OpenPrivacyPolicyUrl();
    ctrl->OpenTermsOfServiceUrl();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/p", "https://example.test/t"}));
}

// Takes away one level at a time: no settings at all, settings without a legal part, and a legal
// part with no addresses. The first call must therefore come before any settings are put in force.
TEST_F(LegalConfigTest, AMissingConfigurationOrAddressOpensNothing) {
    ctrl->OpenPrivacyPolicyUrl();
    SetLegal(nullptr);
    ctrl->OpenTermsOfServiceUrl();
    SetLegal(std::make_shared<LegalConfigDataModel>());
    ctrl->OpenPrivacyPolicyUrl();
    EXPECT_TRUE(opened.empty());
}

TEST_F(LegalConfigTest, TheSupportEmailComesFromTheLegalConfiguration) {
    EXPECT_EQ(GetSupportEmailQry::Execute(), nullptr) << "no game settings";
    SetLegal(nullptr);
    EXPECT_EQ(GetSupportEmailQry::Execute(), nullptr) << "no legal configuration";
    auto legal = std::make_shared<LegalConfigDataModel>();
    legal->supportEmail = std::make_shared<EmailDataModel>();
    legal->supportEmail->email = "help@example.test";
    SetLegal(legal);
    // Fatal, as the next line reads through the pointer.
    ASSERT_NE(GetSupportEmailQry::Execute(), nullptr);
    EXPECT_EQ(GetSupportEmailQry::Execute()->email, "help@example.test");
}

TEST_F(LegalTest, TheDeviceIdButtonShowsTheIdAndCopiesIt) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
    auto* object = engine::CreateUIObject("DeviceId");
    // Inactive until the texts and buttons are listed, because activation is what fills in the id;
    // the labels are checked right after it, with no frame between.
    object->SetActive(false);
    auto* button = object->AddComponent<IDFVButton>();
    auto* first = engine::CreateUIObject("Label", object)->AddComponent<engine::Text>();
    auto* second = engine::CreateUIObject("Caption", object)->AddComponent<engine::Text>();
    auto* copy = test::AddButton("Copy", object);
    button->texts = {first, second};
    button->buttons = {copy};
    object->SetActive(true);
    EXPECT_EQ(first->text, "device-42");
    EXPECT_EQ(second->text, "device-42");
    // Emptied first, so the id found afterwards can only have come from the click.
    engine::Clipboard::SetText("");
    test::Click(copy);
    EXPECT_EQ(engine::Clipboard::GetText(), "device-42");
    // The identifier is process-wide, so the one set here is withdrawn before other tests run.
    engine::PlatformRequests::SetDeviceUniqueIdentifier(std::nullopt);
}

}  // namespace
}  // namespace lexiburst
