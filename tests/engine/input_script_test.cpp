/*
 * Loads input scripts from strings and files, steps the engine, and checks the touches, keys and
 * text that come out of Input. The drag test goes the whole way, from a file on disk to a
 * component's Update, while the others read Input or the returned error directly. A load must
 * succeed before frames are stepped, since the script's frame 1 is the first step after it.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
    // Gets one entry per frame that has a touch, together with positions, so the two lists keep
    // the same length.
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions;
    void Update() override {
        // Without a touch there is no index 0 to read, and GetTouch would throw.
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
        // No named stream is kept, so the file is closed by the end of this statement and LoadFile
        // can read all of it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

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
    // The script ends in frame 4. The two frames after it have no touch, so the recorder stops at
    // four entries, and the last one repeats the position of the move before it because up gives
    // none.
    StepFrames(6);
    EXPECT_EQ(recorder->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                         TouchPhase::Ended}));
    EXPECT_EQ(recorder->positions,
              (std::vector<Vector2>{{100, 200}, {150.5f, 200}, {200, 210}, {200, 210}}));
    EXPECT_TRUE(InputScript::IsFinished());
}

TEST_F(InputScriptTest, FramesCountFromTheFrameAfterLoadingAndKeysArePressed) {
    StepFrames(5);
    // Counted from here, not from the five frames already run. Escape goes down in frame 2 and
    // comes up in frame 3 without a line of its own, in the same frame as the text.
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
    // Some cases are wrong only because of an earlier line: a second event for a finger in one
    // frame, a second down without an up between, or a frame number lower than the one before. The
    // error then names the later line.
    const Case cases[] = {
        {"1 down 0 1 2\nx move 0 1 2\n", "s:2: the frame \"x\" is not a whole number from 1 up"},
        {"0 down 0 1 2\n", "s:1: the frame \"0\" is not a whole number from 1 up"},
        {"1\n", "s:1: expected \"<frame> <event> ...\", got \"1\""},
        {"1 jump 0\n", "s:1: unknown event \"jump\"; expected down, move, up, cancel, key, keydown, keyup or text"},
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
                         "down, left or right"},
        {"1 keyup escape\n", "s:1: key \"escape\" is not down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(InputScript::Load(c.script, "s"), c.error);
        // A valid first line must not leave half a script behind when a later one is refused.
        EXPECT_FALSE(InputScript::IsLoaded());
    }
}

TEST_F(InputScriptTest, AMissingFileIsReported) {
    const auto path = dataDir() / "absent.txt";
    EXPECT_EQ(InputScript::LoadFile(path), "cannot read the input script \"" + path.string() + "\"");
}

}  // namespace
