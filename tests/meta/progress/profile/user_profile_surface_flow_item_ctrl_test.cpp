/*
 * Follows the flow item that introduces the player to the profile, from the check whether it is
 * due to its end. Starting the item marks it as seen and raises a hint event; tapping the hint
 * opens the name prompt, and a valid name is stored and announced to open panels and picture
 * widgets. The item is complete once the profile panel has been opened and popped. The tests catch
 * the hint from the event and call its click handler themselves, in the place of a tutorial
 * display.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/flow/flow_constants.h"
#include "foundation/ui/generic_text_input_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "meta/progress/profile/player_profile_picture_ctrl.h"
#include "meta/progress/profile/profile_events.h"
#include "meta/progress/profile/user_profile_config_state.h"
#include "meta/progress/profile/user_profile_surface_flow_item_ctrl.h"
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/meta/progress/profile/profile_test_fixture.h"

namespace lexiburst {
namespace {

// A level of 5 means that four levels must be completed before the item is due.
std::shared_ptr<UserProfileConfigDataModel> Config(bool enabled, bool surface, int level) {
    auto config = std::make_shared<UserProfileConfigDataModel>();
    config->enabled = enabled;
    config->userProfileSurfaceEnabled = surface;
    config->userProfileSurfaceLevel = level;
    return config;
}

class UserProfileSurfaceFlowItemCtrlTest : public test::ProfileTest {
protected:
    // Leaves the item just due: everything is on, and 4 completed levels put the player on level
    // 5, the configured one. A test changes only what it wants to differ.
    UserProfileSurfaceFlowItemCtrlTest() {
        MakePanels();
        button = engine::CreateUIObject("ProfileButton", canvas->sceneObject());
        item = engine::SceneObject::Create("Flow")->AddComponent<UserProfileSurfaceFlowItemCtrl>();
        item->profilePictureButton = button;
        // Keeps the latest hint for the test to inspect or tap. The subscription is declared after
        // the hint in the class, so it is destroyed first.
        hints = FtueEvents::ShowFtue.Add([this](std::shared_ptr<FtueData> data) { hint = std::move(data); });
        UserProfileConfigState::SetConfig(Config(true, true, 5));
        SetLevelsCompleted(4);
    }

    // Starts the item and taps its hint.
    void OpenPrompt() {
        item->StartFlowItem();
        ASSERT_NE(hint, nullptr);
        hint->onClick();
        ASSERT_EQ(manager->ActivePanel(), textInput);
    }
    // Types over the whole field and presses confirm. Whether the prompt closes depends on the
    // text, so the caller checks that.
    void Confirm(const std::string& typed) {
        textInput->inputText->SetText(typed);
        test::Click(textInput->confirmButton.Get());
    }

    engine::SceneObject* button = nullptr;
    UserProfileSurfaceFlowItemCtrl* item = nullptr;
    std::shared_ptr<FtueData> hint;
    engine::Subscription hints;
};

TEST_F(UserProfileSurfaceFlowItemCtrlTest, ItIsPendingOnlyFromTheConfiguredLevelWhileUnseenAndOn) {
    struct Case {
        const char* label;
        std::shared_ptr<UserProfileConfigDataModel> config;
        bool seen;
        int completed;
        bool pending;
    };
    // Each of the first five rows breaks one condition and leaves the others met, so a failure
    // points to a single check. With 3 completed the player is on level 4, one short; the last row
    // meets them all.
    const Case cases[] = {
        {"config missing", nullptr, false, 4, false},
        {"disabled", Config(false, true, 5), false, 4, false},
        {"surface off", Config(true, false, 5), false, 4, false},
        {"already seen", Config(true, true, 5), true, 4, false},
        {"3 completed, level 4 of 5", Config(true, true, 5), false, 3, false},
        {"4 completed, level 5 of 5", Config(true, true, 5), false, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UserProfileConfigState::SetConfig(c.config);
        Stats()->playerProfileFtueSeen = c.seen;
        SetLevelsCompleted(c.completed);
        EXPECT_EQ(item->FlowItemPending(), c.pending);
    }
    EXPECT_EQ(item->FlowId(), FlowConstants::UserProfileSurfaceId);
    // Pins the text itself as well, so a changed constant does not go unnoticed.
    EXPECT_EQ(item->FlowId(), "UserProfileSurface");
}

TEST_F(UserProfileSurfaceFlowItemCtrlTest, StartingSavesItAsSeenAtOnceAndPointsAtTheProfileButton) {
    ASSERT_TRUE(item->FlowItemPending());
    item->StartFlowItem();
    EXPECT_FALSE(item->Complete());
    // The mark is set at the start, not at completion, so a player who leaves halfway is not shown
    // the item again.
    EXPECT_TRUE(Stats()->playerProfileFtueSeen);
    EXPECT_FALSE(item->FlowItemPending()) << "never pending again";
    StepFrame();
    EXPECT_NE(SavedStats().find("\"playerProfileFtueSeen\":true"), std::string::npos);

    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->sourceObject.Get(), button);
    EXPECT_TRUE(hint->useHand);
    EXPECT_EQ(hint->handAnchor, HandAnchor::BottomRight);
    ASSERT_TRUE(hint->onClick);
}

TEST_F(UserProfileSurfaceFlowItemCtrlTest, TheHintAsksForANameWithThePromptsTexts) {
    OpenPrompt();
    EXPECT_EQ(textInput->headerText->text, "Enter Name");
    EXPECT_EQ(textInput->bodyText->text, "What is your name?");
    EXPECT_EQ(textInput->placeholderText->text, "Enter name...");
    // The prompt's data is read back in its own type; a null here would mean that the panel was
    // opened without such data.
    const auto data = textInput->PanelDataAs<GenericTextInputPopupPanelData>();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->CloseOnConfirm);
    EXPECT_TRUE(data->CloseOnDeny);

    test::Click(textInput->denyButton.Get());
    EXPECT_NE(manager->ActivePanel(), textInput) << "deny closes it";
}

TEST_F(UserProfileSurfaceFlowItemCtrlTest, ThePromptRefusesBlanksAndAValidNameIsSavedAndShownEverywhere) {
    Stats()->playerName = "User-42";
    Stats()->playerProfileImageName = "a";
    auto* picture = engine::CreateUIObject("Avatar", canvas->sceneObject());
    auto* widget = picture->AddComponent<PlayerProfilePictureCtrl>();
    widget->image = picture->AddComponent<engine::Image>();
    // The image is assigned after the widget was added, so a frame passes before its picture is
    // checked.
    StepFrame();
    EXPECT_EQ(widget->image->sprite, visual->profilePictureAtlas->GetSprite("a(Clone)"));

    manager->PushPanel(profilePanel);  // the player's own, open under the prompt
    EXPECT_EQ(profilePanel->nameText->text, "User-42");
    int changes = 0;
    engine::Subscription counted = ProfileEvents::PlayerProfileChanged.Add([&] { ++changes; });

    OpenPrompt();
    // The tab shows that blank means any such whitespace, not just spaces.
    Confirm(" \t ");
    EXPECT_EQ(manager->ActivePanel(), textInput) << "a blank name is refused";
    EXPECT_EQ(Stats()->playerName, "User-42");
    EXPECT_EQ(changes, 0);

    // No event is raised for this, so the widget still shows "a". It picks up "b" when the name
    // change below raises the event, which shows that it reads the picture afresh.
    Stats()->playerProfileImageName = "b";  // as a change made elsewhere would leave it
    Confirm("  Ada  ");
    EXPECT_NE(manager->ActivePanel(), textInput);
    EXPECT_EQ(Stats()->playerName, "Ada");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(profilePanel->nameText->text, "Ada");
    EXPECT_EQ(widget->image->sprite, visual->profilePictureAtlas->GetSprite("b"));
    StepFrame();
    EXPECT_NE(SavedStats().find("\"playerName\":\"Ada\""), std::string::npos);
}

TEST_F(UserProfileSurfaceFlowItemCtrlTest, APanelShowingABotsProfileDoesNotRebuild) {
    auto bot = std::make_shared<UserProfileDataModel>();
    bot->name = "Bot Bertha";
    manager->PushPanel(profilePanel, bot);
    EXPECT_EQ(profilePanel->nameText->text, "Bot Bertha");
    Stats()->playerName = "Ada";
    // Raised by hand after the player's name has changed. A panel that rebuilt from the player's
    // statistics would now show "Ada".
    ProfileEvents::PlayerProfileChanged.Raise();
    EXPECT_EQ(profilePanel->nameText->text, "Bot Bertha");
    // Compares pointers: the panel must still hold the very record it was given.
    EXPECT_EQ(profilePanel->ShownProfile(), bot);
}

TEST_F(UserProfileSurfaceFlowItemCtrlTest, ItFinishesOnlyWhenTheProfilePanelPops) {
    OpenPrompt();
    Confirm("Ada");
    EXPECT_FALSE(item->Complete()) << "the prompt's closing is not the end";
    // Opening the panel is not enough either; the item waits for the pop that follows.
    manager->PushPanel(profilePanel);
    EXPECT_FALSE(item->Complete());
    manager->PopPanel(profilePanel);
    EXPECT_TRUE(item->Complete());
}

}  // namespace
}  // namespace lexiburst
