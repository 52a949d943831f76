/*
 * Checks a range of small UI and platform helpers: auto-sized rows, safe-area anchors, a fading
 * hint, sprite layers at the end of a round, clickable words, links and e-mails, and the catch-up
 * on regained focus. Most tests build objects by hand, set fields, then step frames or raise a
 * game event and read the result. Where a component reads its fields as it wakes, its object is
 * kept inactive until they are set. Several tests write an odd value into a result and check that
 * it survives, to show that the component left it alone.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/text/date_time.h"
#include "engine/input/input.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"
#include "engine/ui/text.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/drawing/end_game_layer_handle_ctrl.h"
#include "foundation/events/engine_event_commands.h"
#include "foundation/input/text_word_clicked_ctrl.h"
#include "foundation/layout/auto_size_layout_group.h"
#include "foundation/layout/safe_area_view_ctrl.h"
#include "foundation/links/open_email_cmd.h"
#include "foundation/links/open_email_ctrl.h"
#include "foundation/links/open_url_ctrl.h"
#include "foundation/widgets/fade_on_input_text_ctrl.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/rewards/reward_events.h"
#include "meta/rewards/rewards_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

class LayoutHelpersTest : public test::EngineTest {};

// --- auto-sized rows ---

struct AutoSizeCase {
    bool horizontal;
    // Size of the row along its own axis; the other side is fixed at 80.
    float length;
    float maxSize;
    // Size each of the three children should get along the axis.
    float expected;
};

TEST_F(LayoutHelpersTest, AutoSizedChildrenShareTheRoomWithinTheirLimits) {
    const AutoSizeCase cases[] = {
        {true, 500, 100, 100},      // (500 - 20 - 40) / 3 = 146.67, capped
        {true, 500, 200, 440.0f / 3},
        {true, 120, 100, 50},       // (120 - 20 - 40) / 3 = 20, raised to the minimum
        {false, 500, 100, 100},
        {false, 120, 100, 50},
    };
    for (const AutoSizeCase& c : cases) {
        auto* row = engine::CreateUIObject("row");
        row->GetComponent<RectTransform>()->SetSizeDelta(c.horizontal ? Vector2{c.length, 80} : Vector2{80, c.length});
        // Kept inactive while it is built, so the sizer wakes only when the group, the children
        // and the limits are all there.
        row->SetActive(false);
        engine::HorizontalOrVerticalLayoutGroup* group =
            c.horizontal ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                               row->AddComponent<engine::HorizontalLayoutGroup>())
                         : row->AddComponent<engine::VerticalLayoutGroup>();
        // Padding takes 20 from the axis, and three children have two gaps of 20 between them,
        // which gives the 40 in the table.
        group->padding = c.horizontal ? engine::RectOffset{10, 10, 0, 0} : engine::RectOffset{0, 0, 10, 10};
        group->spacing = 20;
        // With forced expansion on, the group would stretch the children past the size the sizer
        // asks for.
        group->childForceExpandWidth = group->childForceExpandHeight = false;
        for (int i = 0; i < 3; ++i) engine::CreateUIObject("button", row);
        auto* sizer = row->AddComponent<AutoSizeLayoutGroup>();
        sizer->maxWidth = sizer->maxHeight = c.maxSize;
        row->SetActive(true);

        for (SceneObject* child : row->children()) {
            const auto* element = child->GetComponent<engine::LayoutElement>();
            // The children were created without a layout element here, so the sizer is what
            // supplies it.
            ASSERT_NE(element, nullptr);
            const auto size = child->GetComponent<RectTransform>()->rect();
            if (c.horizontal) {
                EXPECT_FLOAT_EQ(element->preferredWidth(), c.expected);
                // No flexible share, so leftover room, such as 140 units in the first case, is not
                // handed out to the children.
                EXPECT_EQ(element->flexibleWidth(), 0.0f);
                EXPECT_EQ(element->minWidth(), 50.0f);
                EXPECT_FLOAT_EQ(size.width, c.expected) << "laid out at once";
            } else {
                EXPECT_FLOAT_EQ(element->preferredHeight(), c.expected);
                EXPECT_FLOAT_EQ(size.height, c.expected);
            }
        }
        // Removed at once, so the row of one case does not live on into the next.
        engine::DestroyImmediate(row);
    }
}

TEST_F(LayoutHelpersTest, AnAutoSizedRowFollowsNewChildren) {
    auto* row = engine::CreateUIObject("row");
    row->GetComponent<RectTransform>()->SetSizeDelta({320, 80});
    auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    engine::CreateUIObject("a", row);
    auto* sizer = row->AddComponent<AutoSizeLayoutGroup>();
    sizer->maxWidth = 1000;
    // The limit was set after the component woke, so the layout is asked for by hand. With no
    // padding and one child, that child gets the whole 320.
    sizer->UpdateLayout();
    EXPECT_FLOAT_EQ(row->GetChild(0)->GetComponent<RectTransform>()->rect().width, 320);
    engine::CreateUIObject("b", row);
    // UpdateLayout is not called this time: the sizer must find the second child by itself during
    // the frame and halve the room to 160.
    StepFrame();
    EXPECT_FLOAT_EQ(row->GetChild(1)->GetComponent<RectTransform>()->rect().width, 160);
}

// --- safe area ---

class SafeAreaTest : public LayoutHelpersTest {
protected:
    void SetUp() override {
        engine::Screen::width = 1000;
        engine::Screen::height = 2400;
        holder = engine::CreateUIObject("safe view");
        // Inactive so that each test can set the safe area and the view's flags before the view
        // first applies them.
        holder->SetActive(false);
        view = holder->AddComponent<SafeAreaViewCtrl>();
        rect = holder->GetComponent<RectTransform>();
    }
    SceneObject* holder = nullptr;
    SafeAreaViewCtrl* view = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(SafeAreaTest, TheViewIsAnchoredToTheSafeArea) {
    // Position, then size, in pixels. On the 1000 x 2400 screen the left edge is 40 / 1000 = 0.04
    // and the right one (40 + 920) / 1000 = 0.96; the top is (80 + 2000) / 2400.
    engine::SafeArea::Set({40, 80, 920, 2000});
    holder->SetActive(true);
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.04f, 80.0f / 2400}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0.96f, 2080.0f / 2400}));

    // An unchanged safe area changes nothing.
    rect->SetAnchors({0, 0}, {1, 1});
    StepFrame();
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));

    // A new one is followed within the frame.
    engine::SafeArea::Set({0, 100, 1000, 2200});
    StepFrame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 100.0f / 2400}));
}

TEST_F(SafeAreaTest, TheViewCanReachTheBottomEdgeOrIgnoreAnAxis) {
    view->shouldForceBottomToScreenEdge = true;
    view->shouldConformX = false;
    engine::SafeArea::Set({40, 80, 920, 2000});
    holder->SetActive(true);
    // The area starts at x 40 and y 80, but x is ignored and the bottom is forced to the edge, so
    // both minimums are 0. The top still follows the area.
    EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 2080.0f / 2400}));

    view->shouldConformY = false;
    // The height differs from before, 1900 instead of 2000, because an unchanged area would not
    // make the view apply its new flag.
    engine::SafeArea::Set({40, 80, 920, 1900});
    StepFrame();
    // With both axes ignored, the view fills the whole screen whatever the area is.
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));

    // A screen of no size gives no anchors.
    engine::Screen::height = 0;
    rect->SetAnchors({0.2f, 0.2f}, {0.3f, 0.3f});
    engine::SafeArea::Set({1, 2, 3, 4});
    StepFrame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.2f, 0.2f}));
}

// --- the hint text ---

TEST_F(LayoutHelpersTest, AHintTextHidesWhileTouchedAndFadesBackAfterwards) {
    auto* root = engine::CreateUIObject("hint");
    auto* parent = engine::CreateUIObject("text parent", root);
    // Hidden at first, so the later activeSelf check shows that SetActivated turned it on.
    parent->SetActive(false);
    auto* hint = root->AddComponent<FadeOnInputTextCtrl>();
    auto* group = parent->AddComponent<engine::CanvasGroup>();
    // Starts transparent, so any rise in alpha comes from the fade.
    group->alpha = 0.0f;
    hint->textParent = parent;
    hint->canvasGroup = group;
    hint->text = parent->AddComponent<engine::Text>();
    hint->SetDescription("Trace a word");
    EXPECT_EQ(hint->text->text, "Trace a word");

    hint->SetActivated();
    EXPECT_TRUE(parent->activeSelf());
    // 19 frames of 0.05 s are 0.95 s. Five more bring it to 1.2 s, by which time the fade is over.
    StepFrames(19, 0.05);  // within the start delay
    EXPECT_EQ(group->alpha, 0.0f);
    StepFrames(5, 0.05);
    EXPECT_EQ(group->alpha, 1.0f);

    engine::InputFeed::Touch(0, engine::TouchPhase::Began, {10, 10});
    StepFrame(0.05);
    EXPECT_EQ(group->alpha, 0.0f) << "hidden the moment the touch begins";
    // A marker value: hiding happens once, when the touch begins, so three more held frames must
    // leave 0.5 alone.
    group->alpha = 0.5f;  // not hidden again while the touch is held
    StepFrames(3, 0.05);
    EXPECT_EQ(group->alpha, 0.5f);
    // Puts back the hidden state that the marker replaced, so the fade after release starts from
    // 0.
    group->alpha = 0.0f;

    engine::InputFeed::Touch(0, engine::TouchPhase::Ended, {10, 10});
    StepFrames(2, 0.05);  // the ended touch still counts in its frame
    // A quarter of a second after those two frames the text is still hidden, so the return has a
    // delay of its own. Another quarter of a second is enough to finish it.
    StepFrames(5, 0.05);
    EXPECT_EQ(group->alpha, 0.0f);
    StepFrames(5, 0.05);
    EXPECT_EQ(group->alpha, 1.0f);

    // Set while the text is fully visible, so a touch that got through would show at once as alpha
    // 0.
    hint->paused = true;
    engine::InputFeed::Touch(1, engine::TouchPhase::Began, {10, 10});
    StepFrame(0.05);
    EXPECT_EQ(group->alpha, 1.0f) << "a paused hint ignores touches";
}

// --- sprites at the end of a round ---

TEST_F(LayoutHelpersTest, SpritesDropToTheBottomLayerOnlyForAFailedRoundUntilRevived) {
    // The reasons are built from their numbers; the handle hides the layer for 2 and ignores 1.
    const auto success = static_cast<GameEndReason>(1);
    const auto fail = static_cast<GameEndReason>(2);
    auto* holder = SceneObject::Create("end layer");
    auto* first = SceneObject::Create("a")->AddComponent<engine::SpriteRenderer>();
    auto* second = SceneObject::Create("b")->AddComponent<engine::SpriteRenderer>();
    first->sortingLayerID = second->sortingLayerID = 7;
    auto* handle = holder->AddComponent<EndGameLayerHandleCtrl>();
    handle->sprites = {first, second};

    // Raised before any failure, when no layer has been saved. The sprites must stay on 7 and not
    // be given an unsaved value.
    GameEvents::Revived.Raise();
    GameEvents::GameplayEnded.Raise(success);
    EXPECT_EQ(first->sortingLayerID, 7);
    EXPECT_FALSE(handle->layerHidden);

    GameEvents::GameplayEnded.Raise(fail);
    EXPECT_TRUE(handle->layerHidden);
    // The layer the sprites had is saved before they drop to 0, and a revive puts it back from
    // there.
    EXPECT_EQ(handle->defaultImageMask, 7);
    EXPECT_EQ(first->sortingLayerID, 0);
    EXPECT_EQ(second->sortingLayerID, 0);

    GameEvents::Revived.Raise();
    EXPECT_EQ(first->sortingLayerID, 7);
    EXPECT_EQ(second->sortingLayerID, 7);

    // Subscribed when created: disabled once, it stays deaf.
    handle->SetEnabled(false);
    handle->SetEnabled(true);
    GameEvents::GameplayEnded.Raise(fail);
    EXPECT_EQ(first->sortingLayerID, 7);
}

TEST_F(LayoutHelpersTest, AHandleThatSubscribesWhenEnabledListensWhileEnabled) {
    auto* holder = SceneObject::Create("end layer");
    // The flag has to be set before the component wakes, or it would already have subscribed in
    // the other way.
    holder->SetActive(false);
    auto* sprite = SceneObject::Create("a")->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayerID = 3;
    auto* handle = holder->AddComponent<EndGameLayerHandleCtrl>();
    handle->subscribeWhenCreated = false;
    handle->sprites = {sprite};
    holder->SetActive(true);
    handle->SetEnabled(false);
    // The same off and on as in the test before, but here enabling subscribes again, so the
    // failure is heard.
    handle->SetEnabled(true);
    GameEvents::GameplayEnded.Raise(static_cast<GameEndReason>(2));
    EXPECT_EQ(sprite->sortingLayerID, 0);
}

TEST_F(LayoutHelpersTest, ACopiedHandleListensBesideTheOriginalAndLeavesItsHandlers) {
    auto* holder = SceneObject::Create("end layer");
    auto* sprite = SceneObject::Create("a")->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayerID = 4;
    auto* original = holder->AddComponent<EndGameLayerHandleCtrl>();
    original->sprites = {sprite};

    // The sprite is on an object of its own, so copying the holder does not make a second sprite.
    SceneObject* copy = engine::Instantiate(*holder);
    auto* copied = copy->GetComponent<EndGameLayerHandleCtrl>();
    ASSERT_NE(copied, nullptr);
    GameEvents::GameplayEnded.Raise(static_cast<GameEndReason>(2));
    // Handlers have to belong to one instance each. If the copy brought along or replaced the
    // original's subscription, one of the two flags would stay false.
    EXPECT_TRUE(original->layerHidden) << "the copy waking took none of the original's handlers";
    EXPECT_TRUE(copied->layerHidden);
    EXPECT_EQ(sprite->sortingLayerID, 0);

    copied->SetEnabled(false);  // subscribed when created: deaf from here on
    GameEvents::Revived.Raise();
    EXPECT_FALSE(original->layerHidden);
    // The copy missed the revive, so its flag stays as the failure left it, while the original
    // alone returns the sprite to layer 4.
    EXPECT_TRUE(copied->layerHidden);
    EXPECT_EQ(sprite->sortingLayerID, 4);
}

// --- clickable words ---

TEST_F(LayoutHelpersTest, ClickingAWordReportsItAndItsTopCenter) {
    auto* object = engine::CreateUIObject("definition");
    object->GetComponent<RectTransform>()->SetSizeDelta({60, 100});
    auto* text = object->AddComponent<engine::Text>();
    text->text = "tap the tiles";
    // The 13 characters need 78 units and the box is 60 wide, so the text breaks after "the". The
    // first line is 42 wide and runs from x -21 to 21 and, as the upper of two centred lines, from
    // y 0 to 12. On it "tap" ends at -3 and "the" starts at 3.
    text->fontSize = 10;  // 6 units a character, 12 a line
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto* clicks = object->AddComponent<TextWordClickedCtrl>();
    clicks->wordText = text;
    std::vector<std::pair<std::string, Vector2>> heard;
    clicks->WordClicked.Add([&](const std::string& word, Vector2 at) { heard.emplace_back(word, at); });

    engine::PointerEventData click;
    click.position = {0, 6};  // between "tap" and "the"
    clicks->OnPointerClick(click);
    EXPECT_TRUE(heard.empty());

    // Inside "the", which covers x 3 to 21 on the first line.
    click.position = {6, 6};
    clicks->OnPointerClick(click);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "the");
    // The middle of 3 to 21 is 12, and the line's upper edge is also at 12.
    EXPECT_EQ(heard[0].second, (Vector2{12, 12}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Clicked word: the"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Word screen position: (12, 12, 0)"));
}

// --- links and e-mails ---

class LinksTest : public LayoutHelpersTest {
protected:
    void SetUp() override {
        // Takes the place of really opening a link, so each request ends up in the list.
        engine::PlatformRequests::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    std::vector<std::string> opened;
};

TEST_F(LinksTest, AnEmailOpensAsAMailtoLinkWithItsTextsEncoded) {
    OpenEmailCmd::Execute("help@lexiburst.test", "Hello there", "Tiles & words?", false);
    ASSERT_EQ(opened.size(), 1u);
    // Encoding keeps the "&" and "?" of the body from being read as parts of the link, where "&"
    // separates subject from body.
    EXPECT_EQ(opened[0], "mailto:help@lexiburst.test?subject=Hello%20there&body=Tiles%20%26%20words%3F");

    engine::PlatformRequests::SetDeviceUniqueIdentifier("a1b2c3");
    auto data = std::make_shared<EmailDataModel>();
    data->email = "help@lexiburst.test";
    data->subject = "Bug";
    data->body = "It broke";
    // Adds a line with the device identifier to the end of the body. The line break appears as %0A
    // in the link, and the colon stays as it is.
    data->addIdfvToBody = true;
    auto* ctrl = SceneObject::Create("support")->AddComponent<OpenEmailCtrl>();
    // Without data nothing may open; the count of 2 after the next call covers this one too.
    ctrl->OpenEmail();  // no data set
    ctrl->emailData = data;
    ctrl->OpenEmail();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "mailto:help@lexiburst.test?subject=Bug&body=It%20broke%0AIDFV:a1b2c3");

    // The last argument asks for the identifier, but a missing address stops the e-mail before the
    // body matters.
    OpenEmailCmd::Execute("", "subject", "body", true);
    OpenEmailCmd::Execute(nullptr);
    ctrl->OpenEmail(nullptr);
    EXPECT_EQ(opened.size(), 2u) << "no address, no e-mail";
}

TEST_F(LinksTest, ALinkOpensItsUrlOrAGivenOneButNeverAnEmptyOne) {
    auto* link = SceneObject::Create("terms")->AddComponent<OpenUrlCtrl>();
    // The component has no url yet, so this must not reach the handler.
    link->OpenUrl();
    link->url = "https://lexiburst.test/terms";
    link->OpenUrl();
    // A url passed in is opened in place of the field and is not stored in it by this test's
    // evidence alone.
    link->OpenUrl("https://lexiburst.test/privacy");
    link->OpenUrl("");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://lexiburst.test/terms", "https://lexiburst.test/privacy"}));
}

// --- regaining focus ---

TEST_F(LayoutHelpersTest, RegainingFocusCatchesUpInOrderAndLosingItDoesNothing) {
    std::vector<std::string> calls;
    // Lives are heard by the two that refilled, infinite lives by the end of
    // a grant that ran out while away.
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->playerLivesConfig = std::make_shared<PlayerLivesConfigDataModel>();
    settings->playerLivesConfig->enabled = true;
    settings->playerLivesConfig->initialLives = 5;
    settings->playerLivesConfig->lifeRefillPeriodInMin = 30;
    settings->playerLivesConfig->infiniteLivesEnabled = true;
    GameSettingsConfigState::SetConfig(settings);
    const auto& lives = PlayerLivesProgressionService::ProgressionData();
    lives->playerLives = 2;
    // 75 minutes at 30 minutes a life give two whole refills, taking 2 lives to 4, below the
    // initial 5. Both refills together raise the event once.
    lives->lastLivesUsedTime = (engine::DateTime::Now() - std::chrono::minutes(75)).TicksValue();
    // A grant with no time set counts as run out, so the catch-up reports its end with false,
    // written down as "infinite lives".
    lives->infiniteLives = std::make_shared<PlayerInfiniteLivesDataModel>();
    PlayerLivesEvents::OnLivesChanged.Add([&] { calls.push_back("lives"); });
    PlayerLivesEvents::InfiniteLivesActiveChanged.Add(
        [&](bool active) { calls.push_back(active ? "infinite lives began" : "infinite lives"); });
    // The boost is heard by the end of one that ran out while away.
    auto boost = std::make_shared<TimedRewardBoostDataModel>();
    // Begun 25 minutes ago and lasting 20, the boost ended 5 minutes ago. This time is kept in
    // Unix seconds, while the lives above use ticks.
    boost->timedRewardStartTime = (engine::DateTime::UtcNow() - std::chrono::minutes(25)).ToUnixSeconds();
    boost->rewardsMultiplier = 2;
    boost->durationMinutes = 20;
    RewardsProgressionService::ProgressionData()->timedRewardBoost = boost;
    RewardEvents::RewardBoostActiveChanged.Add([&](bool active) { calls.push_back(active ? "boost began" : "boost"); });
    // The leaderboards are heard by a simulation run starting, after the
    // boost: leaderboards on, with the set-up's own run over first.
    auto leaderboards = std::make_shared<LeaderboardsConfigDataModel>();
    leaderboards->enabled = true;
    LeaderboardsConfigState::SetConfig(leaderboards);
    // The limit is real time and not frame time, so a run that does not end fails the assertion
    // below instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (LeaderboardsSimulationState::Simulating && std::chrono::steady_clock::now() < deadline) StepFrame();
    ASSERT_FALSE(LeaderboardsSimulationState::Simulating);
    // A second listener on the boost event checks the order from the inside. If the simulation
    // were already running when the boost ends, an extra entry would spoil the final comparison.
    RewardEvents::RewardBoostActiveChanged.Add([&](bool) {
        if (LeaderboardsSimulationState::Simulating) calls.push_back("leaderboards before the boost");
    });

    EngineEventCommands::OnApplicationFocusChanged(false);
    // Everything that is due has been due since before this call, so an empty list shows that
    // losing focus does not trigger the catch-up.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(LeaderboardsSimulationState::Simulating);
    EngineEventCommands::OnApplicationFocusChanged(true);
    // The simulation has no listener here, so its flag is read right after the call, before any
    // frame could end the run.
    if (LeaderboardsSimulationState::Simulating) calls.push_back("leaderboards");
    EXPECT_EQ(calls, (std::vector<std::string>{"lives", "infinite lives", "boost", "leaderboards"}));
}

}  // namespace
}  // namespace lexiburst
