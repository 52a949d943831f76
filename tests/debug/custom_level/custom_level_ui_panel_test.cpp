/*
 * Checks the debug panel in which a level is pasted as JSON, validated, stored and played. Text is
 * cleaned on its way into the input field; playing then parses and validates it, saves it to the
 * custom level file, makes it the active level and raises the events that start the game. A text
 * that gives no valid level stops before anything is saved or started, and the feedback text says
 * why.
 */
#include "debug/custom_level/custom_level_ui_panel.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Holds no blanks or line breaks, so cleaning leaves it unchanged and it can be compared byte for
// byte.
constexpr const char* kLevel = R"({"name":"pasted","version":"2","gridSize":{"rows":5,"cols":6}})";

// Reads in binary mode so that line ends come back exactly as stored. A missing file gives an
// empty string.
std::string StoredText() {
    std::ifstream in(CustomLevelFile::Path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CustomLevelUIPanelTest : public test::EngineTest {
protected:
    // Connects the input field and feedback before the frame step, because the panel uses them
    // when it starts: it loads the stored level text into the field.
    CustomLevelUIPanel* StartedPanel() {
        engine::Canvas* canvas = test::MakeRootCanvas("Panels");
        auto* panel = test::AddPanel<CustomLevelUIPanel>("CustomLevelUIPanel", canvas->sceneObject());
        input = engine::CreateUIObject("LevelInputField", panel->sceneObject())->AddComponent<engine::InputField>();
        feedback = engine::CreateUIObject("Feedback", panel->sceneObject())->AddComponent<engine::Text>();
        panel->levelInputField = input;
        panel->feedback = feedback;
        StepFrame();
        return panel;
    }

    engine::InputField* input = nullptr;
    engine::Text* feedback = nullptr;
};

TEST_F(CustomLevelUIPanelTest, PastedTextsLoseWhatWouldBreakTheReading) {
    struct Case {
        const char* what;
        std::string pasted;
        std::string shown;
    };
    // Each case pairs a pasted text with what the field should show. Line breaks are removed, not
    // replaced by blanks, so the two members in the first case end up directly next to each other.
    const Case cases[] = {
        {"a byte-order mark and Windows line ends", "\xEF\xBB\xBF{\"a\":1,\r\n\"b\":2}", "{\"a\":1,\"b\":2}"},
        {"zero-width spaces", "{\xE2\x80\x8B\"a\":1}\xE2\x80\x8B", "{\"a\":1}"},
        {"pasted tabs and line feeds", "{\t\"a\":\n1}", "{\"a\":1}"},
        {"plain text", kLevel, kLevel},
    };
    CustomLevelUIPanel* panel = StartedPanel();
    for (const Case& c : cases) {
        engine::Clipboard::SetText(c.pasted);
        panel->PasteCopyBuffer();
        EXPECT_EQ(input->text(), c.shown) << c.what;
    }
    panel->SetFromFile(std::string("\xEF\xBB\xBF{\r\n}"));
    EXPECT_EQ(input->text(), "{}");
    // No file chosen leaves the field as it was, here still "{}".
    panel->SetFromFile(std::nullopt);
    EXPECT_EQ(input->text(), "{}");
    panel->CopyToBuffer();
    EXPECT_EQ(engine::Clipboard::GetText(), "{}");
}

TEST_F(CustomLevelUIPanelTest, NullReadsAsNoLevelAndClearsTheEarlierOne) {
    int loads = 0;
    engine::Subscription load = MainMenuEvents::LoadToGameplay.Add([&loads] { ++loads; });
    CustomLevelUIPanel* panel = StartedPanel();
    input->SetText(kLevel);
    // Validating a good level first gives the panel data to lose; without it, the null check at
    // the end would prove nothing.
    panel->ValidateLevel();
    ASSERT_NE(panel->LevelData(), nullptr);
    // "null" is well-formed JSON, so reading it raises no error but yields no level.
    input->SetText("null");
    panel->PlayLevel();
    EXPECT_EQ(feedback->text, "LEVEL DOESN'T EXIST\n");
    EXPECT_EQ(panel->LevelData(), nullptr);
    EXPECT_EQ(loads, 0);
}

TEST_F(CustomLevelUIPanelTest, ALevelTheBoardWouldRefuseNeverPlays) {
    int loads = 0;
    engine::Subscription load = MainMenuEvents::LoadToGameplay.Add([&loads] { ++loads; });
    CustomLevelUIPanel* panel = StartedPanel();
    // 40 lies outside the permitted 1 to 12. The missing file at the end shows that validation
    // comes before saving.
    input->SetText(R"({"name":"big","gridSize":{"rows":40,"cols":40}})");
    panel->PlayLevel();
    EXPECT_EQ(feedback->text,
              "Invalid board size 40 x 40; rows and columns must be between 1 and 12.\nLEVEL IS NOT VALID\n");
    EXPECT_FALSE(panel->ValidLevel());
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(std::filesystem::exists(CustomLevelFile::Path()));
}

TEST_F(CustomLevelUIPanelTest, PlayingTwiceStoresTwiceAndStartsTwice) {
    std::vector<std::string> order;
    CustomLevelUIPanel* panel = StartedPanel();
    engine::Subscription onLoad = panel->onLoadLevel.Add([&order] { order.push_back("onLoadLevel"); });
    engine::Subscription load = MainMenuEvents::LoadToGameplay.Add([&order] {
        // Checked at the moment the event is raised: the mode and the index of -1 must already be
        // set when listeners start the game.
        order.push_back(GameState::GetGameMode() == GameMode::CustomLevel && LevelState::ActiveLevelIndex == -1
                            ? "LoadToGameplay as a custom level"
                            : "LoadToGameplay");
    });
    input->SetText(kLevel);
    for (int play = 0; play < 2; ++play) {
        // Undoes the previous round: with the file gone and the index back at 4, the second play
        // has to store the text and reset the index again.
        std::filesystem::remove(CustomLevelFile::Path());
        LevelState::ActiveLevelIndex = 4;
        panel->PlayLevel();
        EXPECT_EQ(StoredText(), kLevel) << play;
        EXPECT_EQ(LevelState::ActiveLevel()->name, "pasted");
        EXPECT_EQ(feedback->text, "");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"onLoadLevel", "LoadToGameplay as a custom level", "onLoadLevel",
                                               "LoadToGameplay as a custom level"}));
}

TEST_F(CustomLevelUIPanelTest, TheStoredTextComesBackCleanedAtStart) {
    // Saved before the panel starts, since that is when the file is read. The byte-order mark and
    // the carriage return go, but the line feed stays, whereas a pasted text loses it.
    CustomLevelFile::Save(std::string("\xEF\xBB\xBF") + kLevel + "\r\n");
    StartedPanel();
    EXPECT_EQ(input->text(), std::string(kLevel) + "\n");
}

TEST_F(CustomLevelUIPanelTest, TheCaretGoesToTheEndAFrameAfterTheFieldIsSelected) {
    StartedPanel();
    input->SetText(kLevel);
    input->SetCaretPosition(2);
    input->onSelect.Raise(input->text());
    // Selecting the field doesn't move the caret at once; the panel waits for the next frame.
    EXPECT_EQ(input->caretPosition(), 2);
    StepFrame();
    const int end = input->CharacterCount();
    EXPECT_EQ(input->caretPosition(), end);
    // Anchor and focus at the same position mean that no text is selected.
    EXPECT_EQ(input->selectionAnchorPosition(), end);
    EXPECT_EQ(input->selectionFocusPosition(), end);
}

}  // namespace
}  // namespace lexiburst
