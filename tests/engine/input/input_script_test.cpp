/*
 * Plays text scripts of touches, keys, log waits and registered verbs through the engine and
 * checks what game code would then read from Input. A test loads a script from a string or a file,
 * steps frames, and looks at Input, a TouchRecorder or the state InputScript reports. Loading
 * returns an empty string on success and the error text otherwise. Frame numbers count from the
 * load or from the end of the last wait, so the number of frames stepped before a check matters.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Input;
using engine::InputScript;
using engine::TouchPhase;
using engine::Vector2;
using lexiburst::test::EngineTest;

// A touch handler as the game writes one: reads the first touch every frame.
struct TouchRecorder : engine::Behaviour {
    // Runs parallel to positions: entry i of both comes from the same frame, and a frame without a
    // touch adds to neither.
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions;
    void Update() override {
        // GetTouch throws for an index that has no touch, so the count has to be checked first.
        if (Input::touchCount() == 0) return;
        const auto& touch = Input::GetTouch(0);
        phases.push_back(touch.phase);
        positions.push_back(touch.position);
    }
};

class InputScriptTest : public EngineTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dataDir() / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed out. Binary mode keeps line ends and a byte-order
        // mark as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// The comment and the blank line take no frame, and the up line has no coordinates, so the finger
// ends where it last moved. Script y runs down and screen y runs up: on a screen 1920 high, 200
// becomes 1720 and 210 becomes 1710.
TEST_F(InputScriptTest, AScriptedDragReachesABehavioursTouchHandler) {
    const auto path = Write("drag.txt",
                            "# one finger dragged to the right\n"
                            "1 down 0 100 200\n"
                            "\n"
                            "2 move 0 150.5 200\n"
                            "3 move 0 200 210\n"
                            "4 up 0\n");
    auto* recorder = engine::SceneObject::Create("recorder")->AddComponent<TouchRecorder>();
    ASSERT_EQ(InputScript::LoadFile(path), "");
    StepFrames(6);
    EXPECT_EQ(recorder->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                         TouchPhase::Ended}));
    // Reference units from the top-left; the test screen is the reference's size.
    EXPECT_EQ(recorder->positions,
              (std::vector<Vector2>{{100, 1720}, {150.5f, 1720}, {200, 1710}, {200, 1710}}));
    EXPECT_TRUE(InputScript::IsFinished());
}

// The five frames before the load do not count, so escape is due in the second frame after it. The
// key command presses in its own frame and releases in the next, and the text keeps the blank
// inside it.
TEST_F(InputScriptTest, FramesCountFromTheFrameAfterLoadingAndKeysArePressed) {
    StepFrames(5);
    ASSERT_EQ(InputScript::Load("2 key escape\n3 text ab c\n"), "");
    StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "ab c");
}

TEST_F(InputScriptTest, MalformedLinesAreRefusedWithTheirLineAndNothingIsInstalled) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"1 down 0 1 2\nx move 0 1 2\n", "s:2: the frame \"x\" is not a whole number from 1 up"},
        {"0 down 0 1 2\n", "s:1: the frame \"0\" is not a whole number from 1 up"},
        {"1\n", "s:1: expected \"<frame> <event> ...\", got \"1\""},
        {"1 jump 0\n", "s:1: unknown event \"jump\"; expected down, move, up, cancel, key, keydown, keyup, text, "
                      "wait-for"},
        {"1 jump\x1b[2J 0\n", "s:1: unknown event \"jump\\x1b[2J\"; expected down, move, up, cancel, key, keydown, "
                             "keyup, text, wait-for"},
        {"1 wait-for  \n", "s:1: wait-for needs the text of a log line"},
        {"1 down 0 5 5\n1 wait-for x\n1 up 0\n2 up 0\n", "s:4: finger 0 is not down"},
        {"1 down 0 5\n", "s:1: down needs <finger> <x> <y>"},
        {"1 down -1 5 5\n", "s:1: the finger \"-1\" is not a whole number from 0 to 1000"},
        {"1 down 0 5,5 5\n", "s:1: the x \"5,5\" is not a number"},
        {"1 down 0 5 nan\n", "s:1: the y \"nan\" is not a number"},
        {"1 move 0 5 5\n", "s:1: finger 0 is not down"},
        {"1 down 0 5 5\n1 up 0\n", "s:2: finger 0 already has an event in frame 1"},
        {"1 down 0 5 5\n2 down 0 5 5\n", "s:2: finger 0 is already down"},
        {"3 down 0 5 5\n2 up 0\n", "s:2: frame 2 comes after frame 3; frames never go back"},
        {"1 cancel 0 1 1\n", "s:1: cancel needs <finger>"},
        {"1 key home\n", "s:1: unknown key \"home\"; expected escape, return, enter, backspace, tab, space, up, "
                         "down, left, right, leftalt, leftshift or d"},
        {"1 keyup escape\n", "s:1: key \"escape\" is not down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(InputScript::Load(c.script, "s"), c.error);
        EXPECT_FALSE(InputScript::IsLoaded());
    }
}

TEST_F(InputScriptTest, AMissingFileIsReported) {
    const auto path = dataDir() / "absent.txt";
    EXPECT_EQ(InputScript::LoadFile(path), "cannot read the input script \"" + path.string() + "\"");
}

TEST_F(InputScriptTest, AFolderIsNotAScript) {
    EXPECT_EQ(InputScript::LoadFile(dataDir()),
              "the input script \"" + dataDir().string() + "\" is a folder, not a file");
    EXPECT_FALSE(InputScript::IsLoaded());
}

TEST_F(InputScriptTest, ALeadingByteOrderMarkIsIgnored) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the 1
    // would become part of the last escape.
    const auto path = Write("bom.script", "\xEF\xBB\xBF" "1 key escape\n");
    ASSERT_EQ(InputScript::LoadFile(path), "");
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
}

// The screen is half the 1080 by 1920 reference: x 540 becomes 270, and y 480 becomes 240 from the
// top, which is 960 - 240 = 720 from the bottom.
TEST_F(InputScriptTest, PositionsScaleWithTheScreenFromTheReferenceCanvas) {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    auto* recorder = engine::SceneObject::Create("recorder")->AddComponent<TouchRecorder>();
    ASSERT_EQ(InputScript::Load("1 down 0 540 480\n2 up 0\n"), "");
    StepFrames(2);
    EXPECT_EQ(recorder->positions, (std::vector<Vector2>{{270, 720}, {270, 720}}));
}

// A wait ends on a log line that holds its text anywhere, here once at info level and once at
// warning level.
TEST_F(InputScriptTest, FramesAfterAWaitCountFromTheFrameTheLogLineCameIn) {
    ASSERT_EQ(InputScript::Load("1 wait-for Board ready\n"
                                "2 key escape\n"
                                "3 wait-for Board ready\n"
                                "1 key return\n"),
              "");
    StepFrames(5);
    EXPECT_FALSE(InputScript::IsFinished());
    EXPECT_TRUE(InputScript::IsWaiting());
    engine::Log::Info("[Gameplay] Board ready: ABC");
    StepFrame();  // the wait ends in this frame
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(InputScript::IsWaiting());
    // The second wait needs a line of its own, logged after the first one's.
    StepFrames(3);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Return));
    engine::Log::Warning("Board ready again");
    // The first of these frames ends the second wait, and the next is frame 1 of the new count,
    // which presses return.
    StepFrames(2);
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Return));
    EXPECT_TRUE(InputScript::IsFinished());
}

TEST_F(InputScriptTest, AStuckWaitNamesItsLineAndTextOnlyOnceItsFrameHasCome) {
    ASSERT_EQ(InputScript::Load("# waits\n3 wait-for Board ready\n1 key return\n", "s"), "");
    StepFrame();
    EXPECT_EQ(InputScript::StuckWait(), "") << "the wait's frame has not come yet";
    StepFrames(3);
    EXPECT_EQ(InputScript::StuckWait(), "s:2: still waiting for a log line holding \"Board ready\"");
    engine::Log::Info("Board ready");
    StepFrame();
    EXPECT_EQ(InputScript::StuckWait(), "");
}

// A verb has two callbacks. The first checks the words at load and returns an error or an empty
// string; the second runs when the verb's frame comes and returns touches. The words leave out the
// verb's own name, so "2 poke button" passes just button.
TEST_F(InputScriptTest, ARegisteredVerbChecksItsWordsAndTouchesAtItsFrame) {
    std::vector<std::string> seen;
    InputScript::RegisterVerb(
        "poke", {[](const std::vector<std::string>& words) {
                     return words.size() == 1 ? std::string() : std::string("poke needs a name");
                 },
                 [&seen](const std::vector<std::string>& words, std::string& error) {
                     seen = words;
                     if (words[0] == "nothing") {
                         error = "no \"nothing\" to poke";
                         return std::vector<engine::ScriptTouch>{};
                     }
                     return std::vector<engine::ScriptTouch>{{0, 0, TouchPhase::Began, {10, 20}},
                                                             {1, 0, TouchPhase::Ended, {10, 20}}};
                 }});
    EXPECT_EQ(InputScript::Load("1 poke\n", "s"), "s:1: poke needs a name");

    auto* recorder = engine::SceneObject::Create("recorder")->AddComponent<TouchRecorder>();
    ASSERT_EQ(InputScript::Load("2 poke button\n", "s"), "");
    StepFrames(4);
    EXPECT_EQ(seen, std::vector<std::string>{"button"});
    // Touches a verb makes are in screen pixels already.
    EXPECT_EQ(recorder->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(recorder->positions, (std::vector<Vector2>{{10, 20}, {10, 20}}));
    EXPECT_TRUE(InputScript::IsFinished());
    EXPECT_EQ(InputScript::RunError(), "");
}

// With nullptr for the word check, the verb is accepted at load and fails only when it runs. Text
// put in error ends the script, which then counts as finished, and the message goes to both
// RunError and the log with the verb's line in front.
TEST_F(InputScriptTest, AVerbThatFailsStopsTheScriptWithItsLine) {
    InputScript::RegisterVerb("poke", {nullptr, [](const std::vector<std::string>&, std::string& error) {
                                           error = "nothing to poke";
                                           return std::vector<engine::ScriptTouch>{};
                                       }});
    ASSERT_EQ(InputScript::Load("# first\n1 poke\n2 key escape\n", "s"), "");
    StepFrames(3);
    EXPECT_EQ(InputScript::RunError(), "s:2: nothing to poke");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[Script] s:2: nothing to poke"));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_TRUE(InputScript::IsFinished());
}

}  // namespace
