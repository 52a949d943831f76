/*
 * Runs the custom level editor in a small scene and follows a level text from the clipboard, a
 * file or the keyboard into the input field. From there LoadLevel reads and checks it, makes it
 * the active level and stores it, and the next editor to start puts it back into the field. The
 * editor starts on the first frame stepped, so whatever its start should find on disk has to be
 * written before StartedEditor is called. Whether a text was played is told by the load count
 * together with the game mode, the active level and the stored file.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "meta/levels/custom_level/custom_level_ctrl.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "round/level/level_state.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using engine::SceneObject;

// Written on one line without control characters, so cleaning leaves it as it is and the field and
// the stored file can be compared with it exactly.
constexpr const char* kLevel = R"({"name":"pasted","version":"2","maxMoves":9,"gridSize":{"rows":5,"cols":6}})";
// Has neither a version nor a move count, and still has to be accepted as playable.
constexpr const char* kOtherLevel = R"({"name":"other","gridSize":{"rows":4,"cols":4}})";
constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

// Reads in binary mode, so line ends appear just as they were stored. A missing file reads as an
// empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CustomLevelCtrlTest : public test::EngineTest {
protected:
    // The editor as a scene sets it up: the controller on an object of its
    // own, the panel it toggles, a multi-line input and the feedback label.
    // It starts on the first frame stepped.
    CustomLevelCtrl* MakeEditor() {
        SceneObject* root = engine::CreateUIObject("CustomLevel");
        // Kept inactive while it is put together, so the editor cannot start before its panel,
        // input and label are set.
        root->SetActive(false);
        auto* editor = root->AddComponent<CustomLevelCtrl>();
        SceneObject* panel = engine::CreateUIObject("Panel", root);
        SceneObject* fieldObject = engine::CreateUIObject("Field", panel);
        field = fieldObject->AddComponent<engine::InputField>();
        field->lineType = engine::InputField::LineType::MultiLineNewline;
        field->textComponent = engine::CreateUIObject("Text", fieldObject)->AddComponent<engine::Text>();
        feedback = engine::CreateUIObject("Feedback", panel)->AddComponent<engine::Text>();
        editor->customlevelPanel = panel;
        editor->levelInputField = field;
        editor->feedback = feedback;
        // Counts the loads the editor announces. The count belongs to the fixture, so it runs on
        // over several editors in one test.
        editor->onLoadLevel.Add([this] { ++loads; });
        root->SetActive(true);
        return editor;
    }
    CustomLevelCtrl* StartedEditor() {
        CustomLevelCtrl* editor = MakeEditor();
        StepFrame();
        return editor;
    }
    static std::filesystem::path StoredFile() { return CustomLevelFile::Path(); }
    // Writes the bytes unchanged, so a test can place carriage returns or a byte-order mark in the
    // file. The folder is created first, because opening an output stream does not create it.
    static void Store(const std::string& text) {
        std::filesystem::create_directories(StoredFile().parent_path());
        std::ofstream(StoredFile(), std::ios::binary) << text;
    }

    // This and the label below belong to the editor made last; once that editor is destroyed, they
    // must not be used until another one is made.
    engine::InputField* field = nullptr;
    engine::Text* feedback = nullptr;
    int loads = 0;
};

// Every text that enters the input loses byte-order marks, carriage returns
// and zero-width spaces; pasted and packaged texts lose every other control
// character too, so a level copied over several lines reads as one.
TEST_F(CustomLevelCtrlTest, TextsEnteringTheInputAreCleaned) {
    CustomLevelCtrl* editor = StartedEditor();
    struct Case {
        const char* what;
        std::string text;
        std::string pasted;  // what the input holds after PasteCopyBuffer and SetFromFile
        std::string set;     // after SetText alone
    };
    // Taking the Windows line ends as an example, pasting drops both characters of each break,
    // while SetText drops the carriage return and keeps the line feed. The bytes C2 85 form one
    // control character beyond ASCII, which pasting has to remove without harming the letter C3 A9
    // in the last case.
    const std::vector<Case> cases = {
        {"a leading byte-order mark", std::string(kBom) + "{\"a\":1}", "{\"a\":1}", "{\"a\":1}"},
        {"Windows line ends", "{\r\n\"a\":1\r\n}", "{\"a\":1}", "{\n\"a\":1\n}"},
        {"zero-width spaces", std::string("{") + kZeroWidthSpace + "\"a\":1}" + kZeroWidthSpace, "{\"a\":1}",
         "{\"a\":1}"},
        {"tabs and line feeds", "{\n\t\"a\":\t1\n}", "{\"a\":1}", "{\n\t\"a\":\t1\n}"},
        {"other control characters", std::string("{\x01\"a\":1\x7F}") + "\xC2\x85", "{\"a\":1}",
         std::string("{\x01\"a\":1\x7F}") + "\xC2\x85"},
        {"letters beyond ASCII", "{\"name\":\"caf\xC3\xA9\"}", "{\"name\":\"caf\xC3\xA9\"}",
         "{\"name\":\"caf\xC3\xA9\"}"},
    };
    for (const Case& c : cases) {
        engine::Clipboard::SetText(c.text);
        editor->PasteCopyBuffer();
        EXPECT_EQ(field->text(), c.pasted) << "pasted " << c.what;
        // Emptied so that the next check cannot pass on the text the paste left behind.
        field->SetText("");
        editor->SetFromFile(c.text);
        EXPECT_EQ(field->text(), c.pasted) << "from a file, " << c.what;
        editor->SetText(c.text);
        EXPECT_EQ(field->text(), c.set) << "set, " << c.what;
    }
    field->SetText("kept");
    editor->SetFromFile(std::nullopt);
    EXPECT_EQ(field->text(), "kept") << "a missing file changes nothing";
}

TEST_F(CustomLevelCtrlTest, TypedLineBreaksStayAndArePlayedAndStoredAsTyped) {
    CustomLevelCtrl* editor = StartedEditor();
    // The field has to be focused, or the typed input fed below would not reach it.
    field->ActivateInputField();
    engine::InputFeed::Text("{\"name\":\"typed\",");
    StepFrame();
    // The return is fed as a key press in a frame of its own, so the break falls between the two
    // pieces of text.
    engine::InputFeed::KeyDown(engine::KeyCode::Return);
    StepFrame();
    engine::InputFeed::Text("\"gridSize\":{\"rows\":3,\"cols\":3}}");
    StepFrame();
    const std::string typed = "{\"name\":\"typed\",\n\"gridSize\":{\"rows\":3,\"cols\":3}}";
    EXPECT_EQ(field->text(), typed);
    EXPECT_TRUE(field->isFocused()) << "return breaks the line and the edit goes on";
    editor->LoadLevel();
    EXPECT_EQ(loads, 1);
    // The line break is in the file too: the text is stored as the field holds it, not written
    // anew from the parsed level.
    EXPECT_EQ(ReadFile(StoredFile()), typed);
}

TEST_F(CustomLevelCtrlTest, AValidLevelPlaysInTheCustomLevelModeAndIsStored) {
    CustomLevelCtrl* editor = StartedEditor();
    // An index left from an ordinary level, so that the -1 expected below can be told from a value
    // that was never touched.
    LevelState::ActiveLevelIndex = 4;
    editor->SetText(kLevel);
    feedback->text = "left from before";
    editor->LoadLevel();
    EXPECT_EQ(feedback->text, "");
    EXPECT_TRUE(editor->ValidLevel());
    EXPECT_EQ(GameState::GetGameMode(), GameMode::CustomLevel);
    ASSERT_TRUE(LevelState::ActiveLevel());
    // The active level is the record the editor holds, not a second reading of the text.
    EXPECT_EQ(LevelState::ActiveLevel(), editor->LevelData());
    EXPECT_EQ(LevelState::ActiveLevel()->name, "pasted");
    EXPECT_EQ(LevelState::ActiveLevel()->gridSize.cols, 6);
    EXPECT_EQ(LevelState::ActiveLevelIndex, -1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ReadFile(StoredFile()), kLevel);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[LevelState][SetActiveLevel][LX-319] -> name: pasted, version: 2"));

    // Played again, the same level is stored again and starts again.
    std::filesystem::remove(StoredFile());
    // With the file removed beforehand, its return proves that this call wrote it.
    editor->LoadLevel();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(ReadFile(StoredFile()), kLevel);
}

// What does not play says why, changes no mode or level, and stores nothing.
TEST_F(CustomLevelCtrlTest, TextsThatAreNoPlayableLevelSayWhy) {
    struct Case {
        const char* what;
        std::string text;
        std::string feedback;  // empty: checked by its start only (the reader's own words)
        std::string feedbackStart;
    };
    // The first three texts hold no level at all and get the short message. The others are broken
    // or fail a check, and their reason comes before the closing line. A missing board size reads
    // as 0 x 0 and so falls below the minimum of 1.
    const std::vector<Case> cases = {
        {"JSON null", "null", "LEVEL DOESN'T EXIST\n", ""},
        {"an empty text", "", "LEVEL DOESN'T EXIST\n", ""},
        {"blanks", " \n ", "LEVEL DOESN'T EXIST\n", ""},
        {"broken JSON", "{", "", ""},
        {"a board larger than the board takes", R"({"name":"big","gridSize":{"rows":40,"cols":40}})",
         "Invalid board size 40 x 40; rows and columns must be between 1 and 12.\nLEVEL IS NOT VALID\n", ""},
        {"a level without a board size", R"({"name":"no-size"})",
         "Invalid board size 0 x 0; rows and columns must be between 1 and 12.\nLEVEL IS NOT VALID\n", ""},
        {"a level with no letter to a word", R"({"name":"w","gridSize":{"rows":3,"cols":3},"levelMaxWordLength":0})",
         "level \"w\": longest word length 0 is below one letter\nLEVEL IS NOT VALID\n", ""},
        {"a member of the wrong kind", R"({"name":"m","gridSize":"big"})", "", ""},
    };
    for (const Case& c : cases) {
        // Each text gets an editor of its own, so nothing kept from one case can decide the next.
        CustomLevelCtrl* editor = StartedEditor();
        editor->SetText(c.text);
        editor->LoadLevel();
        if (!c.feedback.empty()) {
            EXPECT_EQ(feedback->text, c.feedback) << c.what;
        } else {
            // The reason in front of this ending is in the reader's own words, so just the ending
            // is compared. The size check demands that some reason is there, and it also keeps the
            // subtraction below from wrapping.
            const std::string suffix = "\nLEVEL IS NOT VALID\n";
            ASSERT_GT(feedback->text.size(), suffix.size()) << c.what << ": " << feedback->text;
            EXPECT_EQ(feedback->text.substr(feedback->text.size() - suffix.size()), suffix) << c.what;
            EXPECT_FALSE(editor->ValidLevel()) << c.what;
        }
        EXPECT_EQ(loads, 0) << c.what;
        // The mode is still the one the test began with; a refused text must not switch it even
        // for a moment that outlasts the call.
        EXPECT_EQ(GameState::GetGameMode(), GameMode::None) << c.what;
        EXPECT_FALSE(LevelState::ActiveLevel()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(StoredFile())) << c.what;
        engine::Destroy(editor->sceneObject());
    }
}

// A text that breaks after a level was played, or reads as none, never
// starts the level played before.
TEST_F(CustomLevelCtrlTest, AnEarlierLevelIsNeverPlayedForALaterText) {
    CustomLevelCtrl* editor = StartedEditor();
    editor->SetText(kLevel);
    editor->LoadLevel();
    ASSERT_EQ(loads, 1);
    // Clears the active level but not the record in the editor, so a replay of that earlier record
    // would be seen below.
    LevelState::SetActiveLevel(nullptr);

    // The first 20 characters end inside the second key, at {"name":"pasted","ve, so the text is
    // broken JSON.
    editor->SetText(std::string(kLevel).substr(0, 20));
    editor->LoadLevel();
    EXPECT_FALSE(editor->ValidLevel());
    EXPECT_TRUE(feedback->text.ends_with("\nLEVEL IS NOT VALID\n")) << feedback->text;
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(LevelState::ActiveLevel());

    // Valid JSON this time, but without a level in it, so it takes the other way out, with its own
    // message.
    editor->SetText("null");
    editor->LoadLevel();
    EXPECT_EQ(feedback->text, "LEVEL DOESN'T EXIST\n");
    EXPECT_FALSE(editor->LevelData()) << "the stored record is cleared";
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ReadFile(StoredFile()), kLevel) << "only a played level is stored";

    // After two refusals the same editor still has to play a good text.
    editor->SetText(kOtherLevel);
    editor->LoadLevel();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(LevelState::ActiveLevel()->name, "other");
}

TEST_F(CustomLevelCtrlTest, TheStoredTextComesBackIntoTheInputAtStart) {
    // Stored before the editor exists, because the file is read at its start. The mark and the
    // carriage return are dropped and the line feed stays, as with SetText and unlike a paste.
    Store(std::string(kBom) + kLevel + "\r\n");
    StartedEditor();
    EXPECT_EQ(field->text(), std::string(kLevel) + "\n") << "cleaned, line breaks kept";
}

TEST_F(CustomLevelCtrlTest, APlayedLevelIsWhatTheNextEditorStartsWith) {
    CustomLevelCtrl* editor = StartedEditor();
    editor->SetText(kLevel);
    editor->LoadLevel();
    engine::Destroy(editor->sceneObject());
    // Steps a frame between the two editors, so the second starts after the first is gone. The
    // field checked below is the second one's.
    StepFrame();
    StartedEditor();
    EXPECT_EQ(field->text(), kLevel);
}

TEST_F(CustomLevelCtrlTest, WithoutAStoredFileTheInputStartsEmpty) {
    StartedEditor();
    EXPECT_EQ(field->text(), "");
    // Having no stored file is the normal state of a first start, so it must leave no warning.
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(CustomLevelCtrlTest, AStoredFileThatCannotBeReadIsOneWarningAndAnEmptyInput) {
    // The path exists but cannot be read as a file, which sets this case apart from a missing
    // file: here a warning is due.
    std::filesystem::create_directories(StoredFile());  // a folder where the file should be
    StartedEditor();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(CustomLevelCtrlTest, AFolderThatCannotBeWrittenIsOneWarningAndTheLevelStillPlays) {
    CustomLevelCtrl* editor = StartedEditor();
    // A file takes the folder's name, so the folder cannot be created whatever rights the user
    // has. It is placed after the start, so the one warning counted below comes from storing the
    // level.
    std::ofstream(dataDir() / CustomLevelFile::FolderName) << "a file where the folder should be";
    editor->SetText(kLevel);
    editor->LoadLevel();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::CustomLevel);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Warning, "[CustomLevel] The level could not be stored"));
}

// The field puts the caret where it was pressed when it is selected; a frame
// later the editor moves the caret and the whole selection to the end.
TEST_F(CustomLevelCtrlTest, OneFrameAfterASelectionTheCaretAndSelectionStandAtTheEnd) {
    CustomLevelCtrl* editor = StartedEditor();
    editor->SetText(kLevel);
    const int end = field->CharacterCount();
    // The three positions differ from each other and from the end, so each check below shows which
    // of them moved.
    field->SetCaretPosition(3);
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(5);
    // Activating counts as the selection; the checks that follow run before the next frame and
    // must still find the old positions.
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 3) << "not in the frame of the selection";
    EXPECT_EQ(field->selectionAnchorPosition(), 1);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
    StepFrame();
    EXPECT_EQ(field->caretPosition(), end);
    EXPECT_EQ(field->selectionAnchorPosition(), end);
    EXPECT_EQ(field->selectionFocusPosition(), end);

    // Each new selection does it again.
    field->DeactivateInputField();
    // Moved away from the end while the field is not selected, so the next activation has
    // something to correct.
    field->SetCaretPosition(0);
    field->ActivateInputField();
    StepFrame();
    EXPECT_EQ(field->caretPosition(), end);
}

TEST_F(CustomLevelCtrlTest, TheToggleShowsAndHidesThePanel) {
    CustomLevelCtrl* editor = StartedEditor();
    // The panel is a child of the object that carries the editor, so hiding it leaves the editor
    // active and able to show it again.
    SceneObject* panel = editor->customlevelPanel.Get();
    ASSERT_TRUE(panel->activeSelf());
    editor->TogglePanel();
    EXPECT_FALSE(panel->activeSelf());
    editor->TogglePanel();
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace lexiburst
