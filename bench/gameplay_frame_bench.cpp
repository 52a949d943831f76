// One headless frame of the game's scenes, as the game runs them without a
// window: booted as `lexiburst --headless --seed 7` boots, the scene
// settled, then frame after frame on a manual clock at 60 frames a second.
//   BM_MainMenuFrame     the main menu with its level path
//   BM_GameplayFrame     the gameplay scene on a fresh start (the tutorial's
//                        first board)
//   BM_GameplayFrame8x8  the gameplay scene on the packaged level 21: an
//                        8×8 board with iced tiles and two missions
// Built with the game's own scene code (app/ without its main).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/bench_engine.h"

#include "app/boot_scene.h"
#include "app/desktop_plugins.h"
#include "app/gameplay_scene.h"
#include "app/main_menu_scene.h"
#include "app/script_verbs.h"
#include "engine/core/log.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "round/level/level_state.h"
#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

namespace {

namespace fs = std::filesystem;

// The chapter's level 21, the first 8×8 board with a mechanic.
constexpr int kLevel21Progress = 20;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A data folder with the tutorial behind it and, when given, that many
// levels won: the game then starts at the next one.
void WriteSaves(const fs::path& data, std::optional<int> levelsWon) {
    WriteFile(data / "general" / "general-progression.json", R"({"hasCompletedTutorial":true})");
    if (!levelsWon) return;
    const std::string won = std::to_string(*levelsWon);
    WriteFile(data / "chapter-progression" / "chapter-progression.json",
              R"({"version":"0.1.0","currentChapterProgress":0,"currentLevelProgress":)" + won +
                  R"(,"totalLevelProgress":)" + won + R"(,"encounteredLevelsData":{}})");
}

class HeadlessGame {
public:
    HeadlessGame() : _engine(fs::path(LEXIBURST_SOURCE_DIR) / "resources") {}
    ~HeadlessGame() { engine::Log::RemoveSink(_ready); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    const fs::path& dataFolder() const { return _engine.dataFolder(); }
    // Why the run cannot get past the start, if it cannot.
    const std::string& startError() const { return _scriptError; }

    void Boot() {
        RegisterDesktopPlugins({"lexiburst", "--headless"});
        bfn::DataSourceOverridesEntryPoint::Initialize();
        lexiburst::app::RegisterScenes(7);
        engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
        // Past the splash's GDPR popup as a player gets past it.
        lexiburst::app::RegisterScriptVerbs();
        _scriptError = engine::InputScript::LoadFile(fs::path(LEXIBURST_SOURCE_DIR) / "tests/app/agree.script");
    }

    void Frame() { _engine.Frame(); }

    // Steps until one of the scenes after the splash is up, then lets it
    // settle: a board until it is full and its words are known (the word
    // list loads on its own thread), the menu for its path's entrance. The
    // wait is bounded in real time, as the start-up work on other threads
    // takes what the machine gives it.
    std::string ReachGame() {
        if (!_scriptError.empty()) return {};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            const std::string scene = engine::SceneManager::GetActiveScene().name();
            if (scene == lexiburst::app::kMainMenuSceneName) {
                Settle();
                return scene;
            }
            if (scene == lexiburst::app::kGameplaySceneName && _readyToPlay) {
                Settle();
                return scene;
            }
            std::this_thread::yield();
        }
        return {};
    }

    // Opens a scene as the game's own buttons do, and waits for it as above.
    std::string Open(const char* scene) {
        _readyToPlay = false;
        engine::SceneManager::LoadScene(scene);
        return ReachGame();
    }

    void Settle() {
        for (int frame = 0; frame < 120; ++frame) Frame();
    }

private:
    lexiburst::bench::BenchEngine _engine;
    std::string _scriptError;
    bool _readyToPlay = false;
    engine::Log::SinkToken _ready = engine::Log::AddSink([this](engine::LogLevel, const std::string& message) {
        if (message == "[Gameplay] Ready to play") _readyToPlay = true;
    });
};

// The report names the scene and the level it measured.
void MeasureFrames(benchmark::State& state, HeadlessGame& game) {
    const auto& level = lexiburst::LevelState::ActiveLevel();
    state.SetLabel(engine::SceneManager::GetActiveScene().name() + (level ? ", " + level->name : std::string()));
    for (auto _ : state) game.Frame();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_MainMenuFrame(benchmark::State& state) {
    HeadlessGame game;
    WriteSaves(game.dataFolder(), std::nullopt);
    game.Boot();
    std::string reached = game.ReachGame();
    if (reached.empty()) {
        state.SkipWithError(("neither the main menu nor the gameplay scene loaded " + game.startError()).c_str());
        return;
    }
    // A start that goes to a level first reaches the menu as the level's
    // quit does.
    if (reached != lexiburst::app::kMainMenuSceneName) reached = game.Open(lexiburst::app::kMainMenuSceneName);
    if (reached != lexiburst::app::kMainMenuSceneName) {
        state.SkipWithError("the main menu never loaded");
        return;
    }
    MeasureFrames(state, game);
}

void BM_GameplayFrame(benchmark::State& state) {
    HeadlessGame game;
    game.Boot();
    if (game.ReachGame() != lexiburst::app::kGameplaySceneName) {
        state.SkipWithError("the gameplay scene never loaded");
        return;
    }
    MeasureFrames(state, game);
}

void BM_GameplayFrame8x8(benchmark::State& state) {
    HeadlessGame game;
    WriteSaves(game.dataFolder(), kLevel21Progress);
    game.Boot();
    std::string reached = game.ReachGame();
    // A start that opens the menu enters the current level as its Play does.
    if (reached == lexiburst::app::kMainMenuSceneName) reached = game.Open(lexiburst::app::kGameplaySceneName);
    if (reached != lexiburst::app::kGameplaySceneName) {
        state.SkipWithError("the gameplay scene never loaded");
        return;
    }
    MeasureFrames(state, game);
}

constexpr int kFrames = 3000;
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameplayFrame8x8)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
