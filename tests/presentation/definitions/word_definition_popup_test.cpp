/*
 * Opens the definition popup through its command and its trigger, and checks the lookup, the
 * reported interaction and the geometry. SetUp provides a dictionary, a recording analytics
 * service behind a host, and a panel of nested rects. Opening stores the panel data at once but
 * lays out the text a frame later, so tests of the layout step a frame first. Others call the
 * sizing and positioning methods directly, and there the sizing must come before the positioning.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/definitions/show_word_definition_popup_cmd.h"
#include "presentation/definitions/trigger_word_definition_popup_ctrl.h"
#include "presentation/definitions/word_definition_popup_ui_panel.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/presentation/definitions/definitions_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;

engine::RectTransform* AddRect(const std::string& name, engine::SceneObject* parent, Vector2 size) {
    auto* rect = engine::CreateUIObject(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

class WordDefinitionPopupTest : public test::EngineTest {
protected:
    void SetUp() override {
        dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<test::DefinedWordsDictionary>();
        // Three kinds of entry: a definition, no record at all, and a record with empty text.
        dictionary->Set({{"cat", "A small domesticated feline."},
                         {"dog", std::nullopt},
                         {"ewe", ""}});
        analytics = std::make_shared<test::RecordingAnalytics>();
        // Puts the recording analytics in the host's composer table before the host is brought up,
        // so the popup's report ends in sent.
        hostBuilder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        ASSERT_TRUE(test::BringUp(*hostBuilder));

        auto* canvas = test::MakeRootCanvas();
        panel = test::AddPanel<WordDefinitionPopupUIPanel>("DefinitionPopup", canvas->sceneObject());
        engine::SceneObject* root = panel->sceneObject();
        auto* safeArea = AddRect("SafeArea", root, {1000, 800});
        // Centred at (500, 400) and 1000 by 800 in size, the safe area covers the screen from the
        // origin, so screen x 500 is local x 0.
        safeArea->transform().localPosition = {500, 400, 0};
        // The tail sits in the safe area and the tooltip under the tail. Moving the tail therefore
        // carries the body along, and the tooltip's own position is just its shift from the tail.
        auto* tail = AddRect("Tail", safeArea->sceneObject(), {20, 20});
        auto* tooltip = AddRect("Tooltip", tail->sceneObject(), {0, 0});
        // The frame, viewport and content start at zero size, so the sizes read later come from
        // the panel's sizing.
        auto* frame = AddRect("Frame", tooltip->sceneObject(), {0, 0});
        auto* scrollObject = engine::CreateUIObject("Scroll", frame->sceneObject());
        scroll = scrollObject->AddComponent<engine::ScrollRect>();
        auto* viewport = AddRect("Viewport", scrollObject, {0, 0});
        mask = viewport->sceneObject()->AddComponent<engine::RectMask2D>();
        auto* content = AddRect("Content", viewport->sceneObject(), {0, 0});
        // Pivot and anchors at the top middle make a taller content grow downwards from the
        // viewport's top edge.
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        scroll->viewport = viewport;
        scroll->content = content;
        scroll->horizontal = false;
        text = engine::CreateUIObject("Definition", content->sceneObject())->AddComponent<engine::Text>();
        indicator = engine::SceneObject::Create("ScrollIndicator", root);

        panel->safeAreaRect = safeArea;
        panel->scrollView = scroll;
        panel->scrollIndicator = indicator;
        panel->viewportMask = mask;
        panel->definitionText = text;
        panel->visualWrapper = frame;
        panel->tailRoot = tail;
        panel->tooltipRoot = tooltip;
        test::MakeManager();
    }

    bool Showing() const { return panel->PanelShowing(); }
    engine::RectTransform* Viewport() const { return scroll->viewport.Get(); }

    test::DefinedWordsDictionary* dictionary = nullptr;
    std::shared_ptr<test::RecordingAnalytics> analytics;
    HostBuilder* hostBuilder = nullptr;
    WordDefinitionPopupUIPanel* panel = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectMask2D* mask = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* indicator = nullptr;
};

// The lookup uses "cat" while the panel data keeps "CAT" as it was given. A second request while
// the popup shows changes neither the data nor the number of reports.
TEST_F(WordDefinitionPopupTest, ADictionaryWordOpensItsDefinitionAndIsReported) {
    ShowWordDefinitionPopupCmd::Execute("CAT", Vector2{500, 400}, "Game_Screen");
    ASSERT_TRUE(Showing());
    const auto data = panel->PanelDataAs<WordDefinitionPopupPanelData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->word, "CAT");
    EXPECT_EQ(data->definition, "A small domesticated feline.") << "looked up by the lower-cased word";
    EXPECT_EQ(data->tailScreenPosition, (Vector2{500, 400}));
    ASSERT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(analytics->sent[0], (test::ScreenInteraction{"{}", "Game_Screen", "screen_element", "dictionary"}));

    ShowWordDefinitionPopupCmd::Execute("dog", Vector2{500, 400}, "Game_Screen");
    EXPECT_EQ(panel->PanelDataAs<WordDefinitionPopupPanelData>()->word, "CAT") << "a second tap while it shows";
    EXPECT_EQ(analytics->sent.size(), 1u);
}

// An unknown word is neither shown nor reported. For a known word, a missing record and an empty
// definition lead to the same message.
TEST_F(WordDefinitionPopupTest, ANonWordOpensNothingAndAWordWithoutDefinitionSaysSo) {
    ShowWordDefinitionPopupCmd::Execute("xyzzy", Vector2{}, "Game_Screen");
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(analytics->sent.empty());

    for (const std::string word : {"dog", "ewe"}) {
        SCOPED_TRACE(word);
        ShowWordDefinitionPopupCmd::Execute(word, Vector2{}, "Game_Screen");
        ASSERT_TRUE(Showing());
        EXPECT_EQ(panel->PanelDataAs<WordDefinitionPopupPanelData>()->definition, "No definition found");
        // Closes the popup before the next word, because an open one ignores further requests.
        panel->PopPanel();
        ASSERT_FALSE(Showing());
    }
}

// The viewport's width follows the text, 604.8 here, while its height stays at the minimum of 50.
TEST_F(WordDefinitionPopupTest, AShortDefinitionGetsTheSmallestViewportMiddleAlignedWithoutScrolling) {
    ShowWordDefinitionPopupCmd::Execute("cat", Vector2{500, 400}, "Game_Screen");
    EXPECT_EQ(text->text, "") << "laid out a frame later";
    StepFrame();
    EXPECT_EQ(text->text, "A small domesticated feline.");
    EXPECT_EQ(Viewport()->size(), (Vector2{604.8f, 50.0f}));

    panel->PopPanel();
    // Sized directly, a text that fits returns false. The frame is the viewport plus 120 across
    // and 80 down, so 280 by 50 gives 400 by 130.
    EXPECT_FALSE(panel->SizeVisualsToText("Cat."));
    EXPECT_EQ(Viewport()->size(), (Vector2{280, 50})) << "a one-word text still gets the smallest viewport";
    EXPECT_EQ(panel->visualWrapper->size(), (Vector2{400, 130}));
}

// The text needs more than the 240 that the viewport may be high, so the viewport stops there, the
// content keeps its full height and scrolling is switched on. The frame's height is then 240 + 80
// = 320.
TEST_F(WordDefinitionPopupTest, ATallDefinitionScrollsTopAlignedFromItsStart) {
    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "words ";
    dictionary->Set({{"gnu", tall}});
    // Starting from the middle shows that the change to UpperCenter is made by the layout, which
    // alters the vertical part and keeps the horizontal centring.
    text->alignment = engine::TextAnchor::MiddleCenter;
    ShowWordDefinitionPopupCmd::Execute("gnu", Vector2{500, 400}, "Game_Screen");
    StepFrame();

    const Vector2 content = scroll->content->size();
    EXPECT_GT(content.y, 240.0f);
    EXPECT_LE(content.x, 780.0f) << "laid out at most 780 wide";
    EXPECT_EQ(Viewport()->size(), (Vector2{content.x, 240}));
    EXPECT_EQ(panel->visualWrapper->size(), (Vector2{content.x + 120, 320}));
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperCenter);
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(scroll->enabled());
    EXPECT_TRUE(mask->enabled());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "position 0 shows the text's start";

    // Now calls the setters directly to check the way back: indicator, scrolling and mask go off
    // together, and the alignment returns to the middle.
    panel->SizeVisualsToText("Short.");
    panel->SetVerticalScrollingFeaturesActive(false);
    panel->SetVerticalTextAlignment(WordDefinitionPopupUIPanel::VerticalAlignment::Middle);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(scroll->enabled());
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(text->alignment, engine::TextAnchor::MiddleCenter);
}

// The body keeps 25 units from the edges. With a frame 400 wide its centre can reach 500 - 200 -
// 25 = 275 either way. A tap at 990 puts the tail at 490, so the body shifts by 275 - 490 = -215;
// a tap at 50 puts it at -450 and the shift is 175. In the middle nothing shifts.
TEST_F(WordDefinitionPopupTest, TheBodyKeepsItsDistanceFromTheSafeAreaEdgesWhileTheTailStaysOnTheTap) {
    panel->SizeVisualsToText("Cat.");  // a 400 wide frame in a 1000 wide safe area
    struct Case {
        float screenX;
        float tailX;
        float bodyShift;
    };
    for (const Case c : {Case{50, -450, 175}, Case{500, 0, 0}, Case{990, 490, -215}, Case{800, 300, -25}}) {
        SCOPED_TRACE(c.screenX);
        panel->PositionTooltip({c.screenX, 300});
        EXPECT_FLOAT_EQ(panel->tailRoot->transform().localPosition.x, c.tailX);
        EXPECT_FLOAT_EQ(panel->tailRoot->transform().localPosition.y, -100.0f);
        EXPECT_FLOAT_EQ(panel->tooltipRoot->transform().localPosition.x, c.bodyShift);
    }
    // The offset is added to the tail's position: 300 - 400 + 30 = -70.
    panel->offsetFromTargetPosition = {0, 30};
    panel->PositionTooltip({500, 300});
    EXPECT_FLOAT_EQ(panel->tailRoot->transform().localPosition.y, -70.0f);
}

// The trigger passes its screen_name on to the report, and the transform's position becomes the
// tail's screen point.
TEST_F(WordDefinitionPopupTest, TheTriggerNamesItsScreenAndATransformIsTurnedIntoItsScreenPoint) {
    auto* trigger = engine::SceneObject::Create("Trigger")->AddComponent<TriggerWordDefinitionPopupCtrl>();
    trigger->screen_name = "Words_Screen";
    trigger->transform().localPosition = {120, 340, 0};
    trigger->Trigger("cat", &trigger->transform());
    ASSERT_TRUE(Showing());
    EXPECT_EQ(panel->PanelDataAs<WordDefinitionPopupPanelData>()->tailScreenPosition, (Vector2{120, 340}));
    ASSERT_EQ(analytics->sent.size(), 1u);
    EXPECT_EQ(analytics->sent[0].screenName, "Words_Screen");

    panel->PopPanel();
    // The cast gives the null pointer a transform's type. With no transform to point at, nothing
    // opens.
    trigger->Trigger("cat", static_cast<const engine::Transform*>(nullptr));
    EXPECT_FALSE(Showing());
}

// Destroying the host takes the analytics away before the command runs; reporting is optional, and
// the popup must not depend on it.
TEST_F(WordDefinitionPopupTest, WithoutAnalyticsThePopupStillOpens) {
    engine::Destroy(hostBuilder->sceneObject());
    ShowWordDefinitionPopupCmd::Execute("cat", Vector2{}, "Game_Screen");
    EXPECT_TRUE(Showing());
}

}  // namespace
}  // namespace lexiburst
