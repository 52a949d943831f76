/*
 * Checks what start-up leaves behind: the session seed and its stored modifier, the target frame
 * rate, number formatting and the timed move to the next scene. Tests build an inactive object,
 * set its fields and then activate it, which runs the start-up code with those settings. A stored
 * seed travels from the JSON save through GeneralProgressionService to AppState, so the tests look
 * at both the static state and the text written back. The final tests cover the game mode and
 * chapter state, which need no scene.
 */
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/engine_event_manager.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_management_events.h"
#include "foundation/start_up/app_start_ctrl.h"
#include "foundation/start_up/app_state.h"
#include "foundation/start_up/bootstrap_ctrl.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/start_up/game_state.h"
#include "foundation/start_up/general_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so an absent save shows up as a failed
// text search.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class AppStartTest : public test::EngineTest {
protected:
    fs::path GeneralFile() { return dataDir() / "general" / "general-progression.json"; }

    // The seed is text and goes into the JSON unquoted, so "-5" is stored as the number -5. Call
    // this before StartApp, which reads the save.
    void StoreGeneralSave(const std::string& seed, int modifier) {
        fs::create_directories(GeneralFile().parent_path());
        // The temporary stream closes at the end of this statement, so the save is fully written
        // before the app starts.
        std::ofstream(GeneralFile()) << R"({"version":"0.1.0","randomSeed":)" << seed << R"(,"seedSessionModifier":)"
                                     << modifier << "}";
    }

    // Activation runs the controller, so the override fields are set while the object is inactive;
    // set any later, they would miss the choice of seed.
    AppStartCtrl* StartApp(bool overrideSeed = false, int seed = 0) {
        auto* object = engine::SceneObject::Create("AppStart");
        object->SetActive(false);
        auto* ctrl = object->AddComponent<AppStartCtrl>();
        ctrl->overrideRandomSeed = overrideSeed;
        ctrl->seed = seed;
        object->SetActive(true);
        return ctrl;
    }
};

TEST_F(AppStartTest, AFirstStartDrawsASeedStoresItWithModifierOneAndUsesItUnchanged) {
    StartApp();
    const auto& data = GeneralProgressionService::ProgressionData();
    ASSERT_TRUE(data->randomSeed.has_value());
    EXPECT_EQ(data->seedSessionModifier, 1);
    EXPECT_EQ(AppState::Seed, *data->randomSeed);
    EXPECT_EQ(AppState::ModifiedSeed, *data->randomSeed);
    // Looks for both fields side by side, so their order and the lack of spaces in the save are
    // checked too.
    EXPECT_NE(ReadText(GeneralFile()).find("\"randomSeed\":" + std::to_string(*data->randomSeed) +
                                           ",\"seedSessionModifier\":1"),
              std::string::npos);
}

// One stored save and the seeds it should give. With seed 1000 and modifier 3 this run uses 1003;
// the save then moves on to 4, so a SessionSeed call after start-up gives 1004.
struct SeedCase {
    const char* storedSeed;
    int storedModifier;
    int expectedSeed;
    int expectedModifiedSeed;
    int expectedSessionSeed;
};

// GoogleTest finds this function through the namespace of SeedCase and uses it to describe a
// failing case, so it has to stay in that namespace.
void PrintTo(const SeedCase& c, std::ostream* out) {
    *out << "seed " << c.storedSeed << " modifier " << c.storedModifier;
}

class StoredSeedTest : public AppStartTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(StoredSeedTest, TheStoredSeedAndItsModifierGiveTheSessionSeedAndTheModifierMovesOn) {
    const SeedCase& c = GetParam();
    StoreGeneralSave(c.storedSeed, c.storedModifier);
    StartApp();
    EXPECT_EQ(AppState::Seed, c.expectedSeed);
    EXPECT_EQ(AppState::ModifiedSeed, c.expectedModifiedSeed);
    // Adds the modifier as it stands after start-up, so the result is one above ModifiedSeed.
    EXPECT_EQ(GeneralProgressionService::SessionSeed(), c.expectedSessionSeed);
    EXPECT_NE(ReadText(GeneralFile()).find("\"seedSessionModifier\":" + std::to_string(c.storedModifier + 1)),
              std::string::npos);
}

// 2147483647 + 1 wraps to -2147483648, and the next modifier, 2, gives -2147483647. Modifier 0
// leaves -5 unchanged, and 1 then gives -4.
INSTANTIATE_TEST_SUITE_P(Seeds, StoredSeedTest,
                         ::testing::Values(SeedCase{"1000", 3, 1000, 1003, 1004},
                                           // the 32-bit sum wraps around
                                           SeedCase{"2147483647", 1, std::numeric_limits<int>::max(),
                                                    std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::min() + 1},
                                           SeedCase{"-5", 0, -5, -5, -4}));

TEST_F(AppStartTest, TheSharedGeneratorsFollowTheModifiedSeed) {
    AppState::SetRandomSeed(1, 42);
    const float engineDraw = engine::Random::value();
    const int appDraw = AppState::Random->Next(0, 1'000'000);
    // The same pair again has to rewind both generators, so each one repeats its first draw.
    AppState::SetRandomSeed(1, 42);
    EXPECT_EQ(engine::Random::value(), engineDraw);
    EXPECT_EQ(AppState::Random->Next(0, 1'000'000), appDraw);
}

TEST_F(AppStartTest, AnOverriddenSeedFixesTheDrawsAndAFreshFolderGetsItsSaveAsUsual) {
    StartApp(true, 77);
    EXPECT_EQ(AppState::Seed, 77);
    EXPECT_EQ(AppState::ModifiedSeed, 77);
    ASSERT_TRUE(fs::exists(GeneralFile()));
    // The override stays out of the save: the seed is null although this run used 77, while the
    // modifier is 1 as on any first start.
    EXPECT_NE(ReadText(GeneralFile()).find(R"("randomSeed":null,"seedSessionModifier":1)"), std::string::npos);
}

TEST_F(AppStartTest, AnOverriddenSeedReadsTheStoredSaveKeepsItsSeedAndCountsTheSession) {
    StoreGeneralSave("1000", 3);
    StartApp(true, 77);
    EXPECT_EQ(AppState::Seed, 77);
    EXPECT_EQ(AppState::ModifiedSeed, 77);
    // 77 holds for this run only. The stored 1000 remains and its modifier moves from 3 to 4, so a
    // later start without the override would use 1004.
    EXPECT_EQ(GeneralProgressionService::ProgressionData()->randomSeed, 1000);
    EXPECT_NE(ReadText(GeneralFile()).find(R"("randomSeed":1000,"seedSessionModifier":4)"), std::string::npos);
}

TEST_F(AppStartTest, ASessionSeedBeforeAnySeedIsStoredIsRefused) {
    EXPECT_THROW(GeneralProgressionService::SessionSeed(), std::logic_error);
}

struct RefreshCase {
    const char* name;
    RefreshRateRatio ratio;
    bool fails;
    int nativeRate;
    int targetFrameRate;
};

TEST_F(AppStartTest, TheFrameRateFollowsTheDisplayWhenItReportsARate) {
    // The ratio is cut to a whole number: 60000 / 1001 is about 59.94 and becomes 59. A zero rate,
    // a zero denominator and a failed read all count as rate 0, which gives a target of 999.
    const std::vector<RefreshCase> cases = {
        {"59.94 Hz", {60000, 1001}, false, 59, 59},
        {"120 Hz", {120, 1}, false, 120, 120},
        {"no rate", {0, 1}, false, 0, 999},
        {"no denominator", {60, 0}, false, 0, 999},
        {"read fails", {}, true, 0, 999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The app starts once per case within this one test, so the log is emptied to make the
        // counts below cover a single start.
        log().Clear();
        // Has to be in place before StartApp, which reads the rate during activation.
        AppStartCtrl::refreshRateSource = [&c]() -> RefreshRateRatio {
            if (c.fails) throw std::runtime_error("display gone");
            return c.ratio;
        };
        StartApp(true, 1);
        EXPECT_EQ(engine::Application::targetFrameRate, c.targetFrameRate);
        const auto lines = log().Messages(engine::LogLevel::Info);
        ASSERT_EQ(lines.size(), 1u);
        // The device identifier is never written at Info.
        EXPECT_EQ(lines[0], "[AppStartCtrl][LX-587] -> nativeRateVal: " + std::to_string(c.nativeRate) +
                                ", targetFrameRate: " + std::to_string(c.targetFrameRate));
        // Only a read that throws is logged as an error; a zero rate or denominator just leads to
        // the fallback.
        EXPECT_EQ(log().Count(engine::LogLevel::Error), c.fails ? 1u : 0u);
    }
}

// A locale whose numbers use a decimal comma and group thousands with a point.
class CommaDecimalNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so 1234.5 would print as 1.234,5
    // under this locale.
    std::string do_grouping() const override { return "\3"; }
};

// Restores the C++ and the C locale in its destructor, so they are reset even when a failed ASSERT
// leaves the test early.
struct RestoreLocale {
    ~RestoreLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(AppStartTest, NumbersUseAPointAfterStartUpEvenUnderACommaLocale) {
    RestoreLocale restore;
    // The locale takes ownership of the facet and deletes it, so no delete belongs here.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimalNumpunct));
    // A stream takes the global locale when it is built, so each check makes a new one. This
    // stream proves that the comma locale is in force before start-up.
    std::ostringstream before;
    before << 1.5;
    ASSERT_EQ(before.str(), "1,5");

    StartApp(true, 1);
    std::ostringstream after;
    // 1234.5 is long enough to show a thousands separator if one were still in use.
    after << 1.5 << ' ' << 1234.5;
    EXPECT_EQ(after.str(), "1.5 1234.5");
    std::istringstream in("2.25");
    double read = 0;
    in >> read;
    EXPECT_EQ(read, 2.25);
    char printed[16];
    // snprintf follows the C locale, which is a separate setting from the C++ one, so it gets its
    // own check.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    EXPECT_STREQ(printed, "1.5");
}

class BootstrapTest : public test::EngineTest {};

TEST_F(BootstrapTest, LoadsTheNextSceneOnceTheDelayHasPassedOnTheClock) {
    bool nextLoaded = false;
    engine::SceneManager::Register("Next", [&](engine::Scene&) { nextLoaded = true; });
    engine::SceneObject::Create("SceneLoading")->AddComponent<SceneLoadingManager>();
    std::vector<double> loadBegan;
    SceneManagementEvents::LoadingBegin.Add(
        [&](const std::string& name) { loadBegan.push_back(engine::Time::realtimeSinceStartup()); (void)name; });

    auto* boot = engine::SceneObject::Create("Boot");
    boot->SetActive(false);
    auto* loader = boot->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = "Next";
    auto* bootstrap = boot->AddComponent<BootstrapCtrl>();
    bootstrap->loadSceneCtrl = loader;
    boot->SetActive(true);
    EXPECT_TRUE(engine::Application::runInBackground);

    StepFrame(0.125);  // the scene starts: the wait begins
    const double started = engine::Time::realtimeSinceStartup();
    StepFrames(7, 0.125);  // 0.875 s later
    EXPECT_TRUE(loadBegan.empty());
    // The eighth step completes the second. 0.125 has an exact binary form, which lets the check
    // below compare the times without a tolerance.
    StepFrame(0.125);
    ASSERT_EQ(loadBegan.size(), 1u);
    EXPECT_EQ(loadBegan[0] - started, 1.0);
    // LoadingBegin comes ahead of the scene itself, so further frames are allowed for the load to
    // finish.
    EXPECT_FALSE(nextLoaded);
    ASSERT_TRUE(StepUntil([&] { return nextLoaded; }, 20, 0.125));
}

TEST_F(BootstrapTest, TheSceneMayKeepTheAppFromRunningInTheBackground) {
    auto* boot = engine::SceneObject::Create("Boot");
    boot->SetActive(false);
    boot->AddComponent<BootstrapCtrl>()->runInBackground = false;
    // Set to true first, so the false seen after activation has to come from the component.
    engine::Application::runInBackground = true;
    boot->SetActive(true);
    EXPECT_FALSE(engine::Application::runInBackground);
    // No loader: the failure reaches the log once the delay is over.
    StepFrames(12, 0.1);
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "No LoadSceneCtrl"));
}

TEST(GameStateTest, SettingTheModeKeepsThePreviousOne) {
    EXPECT_EQ(GameState::GetGameMode(), GameMode::None);
    GameState::SetGameMode(GameMode::Level);
    // A second change is needed: after the first the previous mode would still be None, and this
    // one makes it Level.
    GameState::SetGameMode(GameMode::Tutorial);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Tutorial);
    EXPECT_EQ(GameState::PreviousGameMode(), GameMode::Level);
}

TEST(ChapterStateTest, StoringACollectionRaisesTheEvent) {
    int raised = 0;
    ChapterEvents::ChapterCollectionSet.Add([&] { ++raised; });
    // Even a null collection raises the event, so a listener cannot take the event as proof that a
    // collection is present.
    ChapterState::SetChapterCollection(nullptr);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace lexiburst
