/*
 * Runs short input scripts against a small menu and checks what each verb does and which message
 * it stops with. A script line is a frame number, a verb and its words: malformed words are
 * refused by Load, while names are looked up when the line's frame comes, and failures then appear
 * in RunError. The tests therefore load, step enough frames to pass the last line and read the
 * outcome. Messages start with the script's name and line, as in "s:1:".
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script_verbs.h"
#include "engine/core/application.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "tests/support/engine_test.h"

namespace {

using engine::InputScript;
using lexiburst::test::EngineTest;

// A scaled overlay canvas with buttons, on a window smaller than the
// reference, so that a tap must find the button's centre on the screen.
class TapVerbTest : public EngineTest {
protected:
    // 432 x 768 is 0.4 of the 1080 x 1920 reference in both directions, so a button 400 units from
    // the centre is 160 pixels from it. A tap that mixed up the two units would miss.
    void SetUp() override {
        engine::Screen::width = 432;
        engine::Screen::height = 768;
        lexiburst::app::RegisterScriptVerbs();
        canvas = engine::CreateUIObject("Menu");
        canvas->AddComponent<engine::Canvas>();
        engine::ReferenceResolution::Apply(*canvas->AddComponent<engine::CanvasScaler>());
    }

    // Adds a button of 300 x 120 units that records its own clicks. A name and a space are
    // appended for each click, so `clicked` shows order and repeats: one press of Play gives "Play
    // ".
    engine::Button* AddButton(const std::string& name, engine::Vector2 position) {
        auto* object = engine::CreateUIObject(name, canvas);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({300.0f, 120.0f});
        rect->SetAnchoredPosition(position);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The name is captured by value because the parameter is gone by the time a click arrives.
        button->onClick.Add([this, name] { clicked += name + " "; });
        return button;
    }

    engine::SceneObject* canvas = nullptr;
    std::string clicked;
};

TEST_F(TapVerbTest, ATapPressesTheOneActiveObjectOfThatName) {
    // The two buttons are 800 units apart and 120 high, so they cannot overlap and the recorded
    // name shows which one was hit.
    AddButton("Play", {0.0f, -400.0f});
    AddButton("Quit", {0.0f, 400.0f});
    ASSERT_EQ(InputScript::Load("2 tap Play\n", "s"), "");
    // More frames than the script's last line needs, so the tap has time to finish.
    StepFrames(5);
    EXPECT_EQ(clicked, "Play ");
    EXPECT_EQ(InputScript::RunError(), "");
}

TEST_F(TapVerbTest, AMissingOrAmbiguousNameStopsTheScriptWithItsLine) {
    // Two active objects share the name, and the verb reports the count instead of choosing one.
    AddButton("Play", {0.0f, -400.0f});
    AddButton("Play", {0.0f, 400.0f});
    ASSERT_EQ(InputScript::Load("1 tap Play\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "s:1: 2 active UI objects are named \"Play\"");

    // A name that matches nothing lists what could have been meant: the
    // active buttons, each name once.
    AddButton("Back", {0.0f, 0.0f});
    // Inactive, so it must be missing from the list in the error, where Play appears once although
    // two buttons have that name.
    AddButton("Hidden", {0.0f, 200.0f})->sceneObject()->SetActive(false);
    ASSERT_EQ(InputScript::Load("# none\n1 tap Shop\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "s:2: no active UI object is named \"Shop\"; the active buttons are Back, Play");
    // Both scripts stopped without pressing a button.
    EXPECT_EQ(clicked, "");
}

TEST_F(TapVerbTest, TraceAndTapCheckTheirWordsWhenTheScriptIsRead) {
    EXPECT_EQ(InputScript::Load("1 tap\n", "s"), "s:1: tap needs the name of one UI object");
    EXPECT_EQ(InputScript::Load("1 trace\n", "s"),
              "s:1: trace needs the cells to drag through, as row,column (from 0,0 at the top left)");
    EXPECT_EQ(InputScript::Load("1 trace 1,1 2;2\n", "s"), "s:1: the cell \"2;2\" is not row,column");
    // The words are well formed, so Load accepts them; the lack of a board is found only when the
    // line runs.
    EXPECT_EQ(InputScript::Load("1 trace 0,0\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "s:1: there is no board to trace on");
}

TEST_F(EngineTest, ResizeHandsItsSizeToTheRequestAndStopsTheScriptWhenRefused) {
    std::vector<std::string> asked;
    std::string refusal;
    // The callback returns an empty string to accept a size and a reason to refuse it. It captures
    // `refusal` by reference, so changing that string later changes the answer without registering
    // again.
    lexiburst::app::RegisterScriptVerbs(nullptr, [&](int width, int height) {
        asked.push_back(std::to_string(width) + "x" + std::to_string(height));
        return refusal;
    });
    EXPECT_EQ(InputScript::Load("1 resize 960\n", "s"), "s:1: resize needs one size WIDTHxHEIGHT in pixels (1 to 8192)");
    // A zero side is outside the range of 1 to 8192 and is refused on reading, before the callback
    // could see it.
    EXPECT_EQ(InputScript::Load("1 resize 0x540\n", "s"), "s:1: resize needs one size WIDTHxHEIGHT in pixels (1 to 8192)");
    ASSERT_EQ(InputScript::Load("2 resize 960x540\n", "s"), "");
    StepFrames(3);
    // One entry, from the one script that ran: the two refused by Load asked for nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"960x540"}));
    EXPECT_EQ(InputScript::RunError(), "");

    refusal = "resize: no";
    ASSERT_EQ(InputScript::Load("1 resize 100x100\n", "s"), "");
    StepFrames(2);
    // The callback's reason is passed on as it stands behind the script's name and line.
    EXPECT_EQ(InputScript::RunError(), "s:1: resize: no");
}

// The hint verb raises the request the features that surface a button will
// raise; the hint's own controller is the main menu's (tested there).
TEST_F(TapVerbTest, AHintIsRaisedOnTheOneActiveObjectOfThatNameWithTheHandAsked) {
    AddButton("Leaderboards", {300.0f, -800.0f});
    std::vector<std::shared_ptr<lexiburst::FtueData>> raised;
    // Listens to the event itself, so the test sees the requests without a controller to show
    // them.
    engine::Subscription heard =
        lexiburst::FtueEvents::ShowFtue.Add([&raised](std::shared_ptr<lexiburst::FtueData> data) {
            raised.push_back(std::move(data));
        });
    // Three frames for three outcomes: with a hand position, without one, and with a name that no
    // object has. The third line raises nothing, so two requests are expected.
    ASSERT_EQ(InputScript::Load("1 hint Leaderboards TopLeft\n2 hint Leaderboards\n3 hint Shop\n", "s"), "");
    StepFrames(4);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0]->sourceObject->name(), "Leaderboards");
    EXPECT_TRUE(raised[0]->useHand);
    EXPECT_EQ(raised[0]->handAnchor, lexiburst::HandAnchor::TopLeft);
    EXPECT_FALSE(raised[1]->useHand);
    EXPECT_EQ(InputScript::RunError(), "s:3: no active UI object is named \"Shop\"; the active buttons are Leaderboards");
    EXPECT_EQ(clicked, "") << "a hint taps nothing itself";

    const std::string needs =
        "hint needs the name of one UI object, then optionally where the hand points (TopLeft ... BottomRight)";
    EXPECT_EQ(InputScript::Load("1 hint\n", "s"), "s:1: " + needs);
    // "Above" is not a hand position, so Load refuses the line; that no object is called Play here
    // does not come into it.
    EXPECT_EQ(InputScript::Load("1 hint Play Above\n", "s"), "s:1: " + needs);
}

// A row holding a caption and a value, the value's object inactive or not.
engine::SceneObject* AddReading(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                const std::string& value) {
    // The caption is created before the value, and the expected readings list them in that order:
    // "Now | 09:05:03".
    engine::SceneObject* row = engine::CreateUIObject(name, &parent);
    engine::CreateUIObject("Caption", row)->AddComponent<engine::Text>()->text = caption;
    engine::CreateUIObject("Value", row)->AddComponent<engine::Text>()->text = value;
    return row;
}

TEST_F(TapVerbTest, ReadLogsWhatANamedObjectShowsAndStopsTheScriptWhenItLacksTheWordsGiven) {
    engine::SceneObject* clock = AddReading(*canvas, "Clock", "Now", "09:05:03");
    AddReading(*canvas, "Blank", "", "");
    EXPECT_EQ(InputScript::Load("1 read\n", "s"),
              "s:1: read needs the name of one UI object, then optionally the text it must show");

    struct Case {
        std::string line;
        std::string logged;  // empty: none
        std::string error;
    };
    // The texts of an object are joined with " | ", so two empty ones still read as " | ". The
    // words given need to match only a part: "Now | 09:05" is enough for "Now | 09:05:03". A
    // mismatch logs the reading first and then stops the script.
    const Case cases[] = {
        {"read Clock", "[Script] Clock reads \"Now | 09:05:03\"", ""},
        {"read Clock Now | 09:05", "[Script] Clock reads \"Now | 09:05:03\"", ""},
        {"read Clock 10:00", "[Script] Clock reads \"Now | 09:05:03\"",
         "s:1: \"Clock\" reads \"Now | 09:05:03\", not \"10:00\""},
        {"read Blank", "[Script] Blank reads \" | \"", ""},
        {"read Gone", "", "s:1: no active UI object is named \"Gone\"; no button is active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Several cases expect the same line, so without clearing the log an earlier one could
        // satisfy a later check.
        log().Clear();
        ASSERT_EQ(InputScript::Load("1 " + c.line + "\n", "s"), "");
        StepFrames(2);
        EXPECT_EQ(InputScript::RunError(), c.error);
        if (c.logged.empty())
            EXPECT_FALSE(log().ContainsSubstring(engine::LogLevel::Info, "reads"));
        else
            EXPECT_TRUE(log().Contains(engine::LogLevel::Info, c.logged));
    }

    // An inactive part shows nothing.
    clock->Find("Value")->SetActive(false);
    ASSERT_EQ(InputScript::Load("1 read Clock\n", "s"), "");
    StepFrames(2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Script] Clock reads \"Now\""));
}

// The reverse of the lookup the other verbs do: here finding the name is the error, and an
// inactive object counts as absent.
TEST_F(TapVerbTest, AbsentStopsTheScriptWhileAnActiveObjectHasTheName) {
    engine::Button* play = AddButton("Play", {0.0f, 0.0f});
    EXPECT_EQ(InputScript::Load("1 absent\n", "s"), "s:1: absent needs the name of one UI object");
    ASSERT_EQ(InputScript::Load("1 absent Play\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "s:1: 1 active UI object is named \"Play\"");

    // Deactivated and not destroyed: the same script that has just failed must now pass and log
    // that nothing was found.
    play->sceneObject()->SetActive(false);
    ASSERT_EQ(InputScript::Load("1 absent Play\n", "s"), "");
    StepFrames(2);
    EXPECT_EQ(InputScript::RunError(), "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[Script] No active UI object is named \"Play\""));
}

}  // namespace
