/*
 * Drives the main menu's debug tools through simulated touches: the custom level editor, the
 * labels on the path nodes and the added debug levels, and checks that none of them appear outside
 * debug mode. A test calls EnterDebugMode before LoadMenu when it wants the tools, then finds
 * objects by path, taps them and reads the result from text fields, the log or the fixture's
 * counters. The counters are fed by event subscriptions made in LoadMenu. One test also attaches a
 * renderer first and measures colours in a captured picture.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/main_menu_scene.h"
#include "debug/state/debug_state.h"
#include "engine/core/subscription.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/render_sdl/sdl_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "mechanics/ftue/ftue_events.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "meta/levels/custom_level/custom_level_text.h"
#include "meta/levels/custom_level/generate_debug_chapters_ctrl.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/load_levels.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/app/quarter_scale_drawing.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using lexiburst::test::EngineTest;

// The name is what the log check looks for once the level is played. The text is compared whole
// with the editor's field, so it must hold no control characters or line breaks.
constexpr const char* kFixtureLevel =
    R"({"name":"custom-check","version":"3","maxMoves":12,"gridSize":{"rows":5,"cols":5},)"
    R"("targets":[{"targetType":"levelscore","targetValue":"","value":50}]})";

// Looks up an object by a path whose first part names a root: "MainMenu/PathContent" takes the
// root "MainMenu" and asks it for "PathContent". A path without a slash returns the root itself.
// If a root of that name lacks the rest, the search goes on to the next root, and null means that
// nothing matched.
SceneObject* FindInScene(const std::string& path) {
    for (SceneObject* root : engine::World::ActiveScene().GetRootObjects()) {
        const std::size_t slash = path.find('/');
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The object's rectangle on the screen: left, bottom, right, top.
struct ScreenBox {
    // The origin is the screen's bottom left, so top is larger than bottom; code reading picture
    // rows has to flip y.
    float left, bottom, right, top;
    engine::Vector2 Center() const { return {(left + right) * 0.5f, (bottom + top) * 0.5f}; }
};

ScreenBox BoxOf(const SceneObject& object) {
    // Corners 0 and 2 are the opposite ones, bottom left and top right, which is enough for a
    // rectangle that is not rotated. The object must have a RectTransform, as the lookup is not
    // checked.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto a = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const auto b = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {a.x, a.y, b.x, b.y};
}

// The real main menu in its debug view: debug mode through the host's app
// information, turned on by a fetched "debug" record as a tester's device
// gets it, the menu's debug flag stored, and a level stored by an earlier
// visit to the editor.
class MainMenuCustomLevelTest : public EngineTest {
protected:
    void TearDown() override {
        // The callbacks hold this fixture's address, so they are dropped before anything else is
        // taken down; the renderer goes last, after the scene.
        subscriptions.Clear();
        EngineTest::TearDown();
        renderer.reset();
    }

    // The tools need two things, debug mode from the host and the stored menu flag, and this sets
    // both. It runs before LoadMenu so that the menu is built with them in place.
    void EnterDebugMode() {
        lexiburst::HostBuilder* builder = lexiburst::test::CreateHostBuilder();
        ASSERT_TRUE(lexiburst::test::BringUp(*builder));
        auto document = nlohmann::ordered_json::parse(engine::Resources::LoadText("RemoteConfig").value());
        // The record is added to a full copy of the packaged configuration, so that the fetched
        // document still carries the other settings.
        document["debug"] = {{"enabled", true}};
        builder->RemoteConfigProvider()->HandleFetchedConfig(document.dump());
        ASSERT_TRUE(lexiburst::IsDebugModeEnabledQry::Execute());
        lexiburst::DebugState::SetMainMenuDebugEnabled(true);
    }
    // A quarter of the reference resolution, drawn off-screen.
    void AttachRenderer() {
        std::string error;
        renderer = lexiburst::test::OpenQuarterScaleRenderer(error);
        ASSERT_TRUE(renderer) << error;
    }
    void LoadMenu() {
        std::filesystem::create_directories(dataDir() / "CustomLevel");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the menu loads. Binary mode keeps the bytes equal to the text compared
        // later.
        std::ofstream(dataDir() / "CustomLevel" / "Level.json", std::ios::binary) << kFixtureLevel;
        lexiburst::app::RegisterScenes(7);
        lexiburst::TutorialState::SetHasCompletedTutorial(true);
        // The packaged chapter set, as the splash screen leaves it.
        const auto chapterSet = engine::Resources::LoadText("_ProjectResources/OfflineData/OfflineChapterset");
        ASSERT_TRUE(chapterSet);
        ASSERT_TRUE(lexiburst::LoadLevels(lexiburst::SplitLevelPackLinesDroppingEmpty(*chapterSet), 0));
        // Subscribed before the scene loads, or the event that ends the wait below could pass
        // unseen.
        subscriptions += lexiburst::FtueEvents::FtueSceneLoaded.Add([this] { ++scenesLoaded; });
        subscriptions += lexiburst::MainMenuEvents::LoadToGameplay.Add([this] { ++gameplayAskedFor; });
        engine::SceneManager::LoadScene(lexiburst::app::kMainMenuSceneName);
        ASSERT_TRUE(StepUntil([this] { return scenesLoaded > 0; }, 60));
        StepFrames(2);
    }
    void Tap(const SceneObject& object) {
        // The position is worked out at the moment of the tap, so the object has to be laid out
        // already. Both phases are fed before a frame is stepped, and the two frames after them
        // let the press take effect before the caller checks.
        const engine::Vector2 at = BoxOf(object).Center();
        engine::InputFeed::Touch(0, engine::TouchPhase::Began, at);
        engine::InputFeed::Touch(0, engine::TouchPhase::Ended, at);
        StepFrames(2);
    }
    // Returns an empty list when the path content is missing, so callers check the size before
    // they loop; a loop over nothing would pass unnoticed. Children without the "LevelNode:"
    // prefix are left out.
    std::vector<SceneObject*> PathNodes() const {
        std::vector<SceneObject*> nodes;
        if (SceneObject* content = FindInScene("MainMenu/PathContent/Path/Content"))
            for (SceneObject* child : content->children())
                if (child->name().starts_with("LevelNode:")) nodes.push_back(child);
        return nodes;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SubscriptionSet subscriptions;
    int scenesLoaded = 0;
    int gameplayAskedFor = 0;
};

TEST_F(MainMenuCustomLevelTest, TheEditorOpensWithTheStoredLevelAndPlaysIt) {
    EnterDebugMode();
    LoadMenu();
    SceneObject* button = FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelButton");
    SceneObject* panel = FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelPanel");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(FindInScene("MainMenuDebugTools/TestTutorialButton"), nullptr);
    EXPECT_FALSE(panel->activeSelf()) << "closed until asked for";

    Tap(*button);
    ASSERT_TRUE(panel->activeInHierarchy());
    SceneObject* input = panel->Find("CustomLevelFrame/LevelInputField");
    ASSERT_NE(input, nullptr);
    // The field already holds the file written by LoadMenu, with nothing typed or pasted.
    EXPECT_EQ(input->GetComponent<engine::InputField>()->text(), kFixtureLevel);

    SceneObject* play = panel->Find("CustomLevelFrame/PlayCustomLevelButton");
    ASSERT_NE(play, nullptr);
    Tap(*play);
    // The log line carries the name of the level made active, which shows that the stored level
    // was taken and not one from the chapter set.
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, "[LevelState][SetActiveLevel][LX-319] -> name: custom-check"));
    EXPECT_EQ(gameplayAskedFor, 1);
}

TEST_F(MainMenuCustomLevelTest, ALevelThatIsNotValidStaysInTheMenuAndSaysWhy) {
    EnterDebugMode();
    LoadMenu();
    Tap(*FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelButton"));
    SceneObject* frame = FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelPanel/CustomLevelFrame");
    ASSERT_NE(frame, nullptr);
    // 40 lies outside the allowed 1 to 12 for both rows and columns, so the level must be refused
    // with the size named in the message.
    frame->Find("LevelInputField")->GetComponent<engine::InputField>()->SetText("{\"gridSize\":{\"rows\":40,\"cols\":40}}");
    Tap(*frame->Find("PlayCustomLevelButton"));
    EXPECT_EQ(frame->Find("CustomLevelFeedback")->GetComponent<engine::Text>()->text,
              "Invalid board size 40 x 40; rows and columns must be between 1 and 12.\nLEVEL IS NOT VALID\n");
    // Still zero after the press on Play. The same counter reaching 1 further down can then only
    // come from the sample level.
    EXPECT_EQ(gameplayAskedFor, 0);
    // The sample button puts the packaged sample in, ready to play.
    Tap(*frame->Find("SampleLevelButton"));
    const std::string sample = frame->Find("LevelInputField")->GetComponent<engine::InputField>()->text();
    // The field holds the sample without its control characters, so the packaged text goes through
    // the same function before the comparison.
    EXPECT_EQ(sample, lexiburst::RemoveControlCharacters(engine::Resources::LoadText("Debug/SampleLevel").value()));
    Tap(*frame->Find("PlayCustomLevelButton"));
    EXPECT_EQ(gameplayAskedFor, 1);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, "[LevelState][SetActiveLevel][LX-319] -> name: sample-level"));
}

TEST_F(MainMenuCustomLevelTest, EachPathNodeShowsItsDebugLabel) {
    EnterDebugMode();
    LoadMenu();
    const auto nodes = PathNodes();
    // The menu shows 6 nodes outside debug mode, as the last test checks, so more than 6 means
    // that the longer debug list is in use.
    ASSERT_GT(nodes.size(), 6u) << "the debug view lists every level";
    for (SceneObject* node : nodes) {
        SceneObject* label = node->Find("DebugLabel/DebugText");
        ASSERT_NE(label, nullptr) << node->name();
        EXPECT_TRUE(label->activeInHierarchy()) << node->name();
        const std::string& text = label->GetComponent<engine::Text>()->text;
        EXPECT_TRUE(text.starts_with("goals: ") && text.find("\nmechanicsEnabled: ") != std::string::npos)
            << node->name() << ": " << text;
        EXPECT_NE(node->Find("CopyLevelButton"), nullptr) << node->name();
    }
}

TEST_F(MainMenuCustomLevelTest, TheDebugLevelsAreAddedOnceARunHoweverOftenTheMenuLoads) {
    EnterDebugMode();
    LoadMenu();
    // Copied as a number before the second load, since the collection is shared state that
    // outlives the scene and could grow in place.
    const std::size_t added = lexiburst::CustomLevelsState::customLevelCollection().levels.size();
    EXPECT_EQ(added, 5u) << "the packaged debug and test levels";
    // Without this reset the wait below would end at once on the count left by the first load,
    // before the menu had loaded again.
    scenesLoaded = 0;
    engine::SceneManager::LoadScene(lexiburst::app::kMainMenuSceneName);
    ASSERT_TRUE(StepUntil([this] { return scenesLoaded > 0; }, 60));
    EXPECT_EQ(lexiburst::CustomLevelsState::customLevelCollection().levels.size(), added);
    EXPECT_EQ(engine::FindObjectsOfType<lexiburst::GenerateDebugChaptersCtrl>(true).size(), 1u);
}

// The open editor, drawn: its frame, the field with the stored level's text
// in dark ink, and its three buttons, each where the scene puts it.
TEST_F(MainMenuCustomLevelTest, TheOpenEditorIsDrawnWhereTheScenePutsIt) {
    // Attached before the menu loads, so that the scene is loaded with the renderer already in
    // place.
    AttachRenderer();
    EnterDebugMode();
    LoadMenu();
    Tap(*FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelButton"));
    SceneObject* frame = FindInScene("MainMenuDebugTools/CustomLevel/CustomLevelPanel/CustomLevelFrame");
    ASSERT_NE(frame, nullptr);
    // Asked for before the step, because the capture is taken from the next frame drawn.
    renderer->CaptureNextFrame();
    StepFrame();
    std::string error;
    const auto file = dataDir() / "custom-level.png";
    ASSERT_TRUE(renderer->SaveCapture(file, error)) << error;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(picture);
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(picture);
    // Pixels of a box of the screen (bottom-left origin) that the test picks.
    const auto count = [&](const ScreenBox& box, auto picks) {
        int n = 0;
        // One pixel is left out along the edges, where colours blend with what lies behind: a box
        // from 10 to 20 is read from 11 to 18, which is 8 rows.
        for (int y = static_cast<int>(box.bottom) + 1; y < static_cast<int>(box.top) - 1; ++y) {
            // Screen y grows upwards while picture rows run downwards: in a picture 100 rows high,
            // y 0 is row 99. Rows and columns outside the picture are skipped, so a box partly off
            // the screen just counts fewer pixels.
            const int row = picture->h - 1 - y;
            if (row < 0 || row >= picture->h) continue;
            const auto* pixels =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + row * picture->pitch);
            for (int x = static_cast<int>(box.left) + 1; x < static_cast<int>(box.right) - 1; ++x) {
                if (x < 0 || x >= picture->w) continue;
                const Uint32 p = pixels[x];
                if (picks((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) ++n;
            }
        }
        return n;
    };
    // Matches the inset used when counting, so that a share is taken of the pixels really visited:
    // a side of 10 counts as 8.
    const auto area = [](const ScreenBox& box) { return (box.right - box.left - 2) * (box.top - box.bottom - 2); };
    const auto light = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    const auto ink = [](int r, int g, int b) { return r < 110 && g < 110 && b < 140; };
    const auto green = [](int r, int g, int b) { return g > r + 30 && g > b + 10; };
    // Only the lead of blue over red matters here, so greys and white fail whatever their
    // brightness.
    const auto blue = [](int r, int, int b) { return b > r + 30; };

    const ScreenBox field = BoxOf(*frame->Find("LevelInputField"));
    // Half is enough, as the text and the field's edges take up part of the box.
    EXPECT_GT(count(field, light), area(field) * 0.5f) << "the light field";
    const ScreenBox text = BoxOf(*frame->Find("LevelInputField/LevelInputText"));
    // Only the top 20 pixels of the text's box, where a short level's first lines fall; the strip
    // at the bottom of the field is checked for the opposite.
    const ScreenBox firstLines{text.left, text.top - 20.0f, text.right, text.top};
    EXPECT_GT(count(firstLines, ink), 20) << "the stored level's text at the field's top";
    const ScreenBox lowerField{field.left, field.bottom, field.right, field.bottom + 40.0f};
    EXPECT_EQ(count(lowerField, ink), 0) << "one short level fills only the first lines";
    const ScreenBox play = BoxOf(*frame->Find("PlayCustomLevelButton"));
    EXPECT_GT(count(play, green), area(play) * 0.4f) << "Play is green";
    for (const char* name : {"PasteButton", "SampleLevelButton"}) {
        const ScreenBox box = BoxOf(*frame->Find(name));
        EXPECT_GT(count(box, blue), area(box) * 0.4f) << name;
    }
    EXPECT_GT(field.bottom, play.top) << "the buttons below the field";
    // Comparing the right edge of one button with the left edge of the next proves both the order,
    // Paste, Sample, Play, and that they do not overlap.
    EXPECT_LT(BoxOf(*frame->Find("PasteButton")).right, BoxOf(*frame->Find("SampleLevelButton")).left);
    EXPECT_LT(BoxOf(*frame->Find("SampleLevelButton")).right, play.left);
}

TEST_F(MainMenuCustomLevelTest, OutsideDebugModeTheMenuHasNoneOfTheTools) {
    // Set without EnterDebugMode, so that the missing tools can be put down to the host's debug
    // mode being off and not to an unset flag.
    lexiburst::DebugState::SetMainMenuDebugEnabled(true);  // the flag alone opens nothing
    LoadMenu();
    EXPECT_EQ(FindInScene("MainMenuDebugTools"), nullptr);
    const auto nodes = PathNodes();
    // Asserted before the loop, which would otherwise pass on an empty list without checking a
    // single node.
    ASSERT_EQ(nodes.size(), 6u);
    for (SceneObject* node : nodes) EXPECT_EQ(node->Find("DebugLabel"), nullptr) << node->name();
    EXPECT_EQ(engine::FindObjectOfType<lexiburst::GenerateDebugChaptersCtrl>(true), nullptr);
}

}  // namespace
