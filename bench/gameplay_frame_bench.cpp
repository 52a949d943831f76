// One headless frame of the gameplay scene, as the game runs it without a
// window: booted as `lexiburst --headless --seed 7` boots, the board settled,
// then frame after frame on a manual clock at 60 frames a second.
//
// Built with the game's own scene code (app/ without its main).

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/boot_scene.h"
#include "app/desktop_plugins.h"
#include "app/gameplay_scene.h"
#include "app/script_verbs.h"
#include "engine/input/input_script.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60.0;

struct HeadlessGame {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    fs::path dataDir;
    std::string scriptError;

    HeadlessGame() {
        dataDir = fs::temp_directory_path() / ("lexiburst-gameplay-bench-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::EngineOptions options;
        options.clock = clock;
        options.persistentDataPath = dataDir;
        options.resourceRoot = fs::path(__FILE__).parent_path().parent_path() / "resources";
        engine::Engine::Start(options);
        RegisterDesktopPlugins({"lexiburst", "--headless"});
        bfn::DataSourceOverridesEntryPoint::Initialize();
        lexiburst::app::RegisterScenes(7);
        engine::SceneManager::LoadScene(lexiburst::app::kBootSceneName);
        // Past the splash's GDPR popup as a player gets past it (a fresh
        // data folder then plays the tutorial's board).
        lexiburst::app::RegisterScriptVerbs();
        scriptError = engine::InputScript::LoadFile(fs::path(__FILE__).parent_path().parent_path() /
                                                    "tests/app/agree.script");
    }
    ~HeadlessGame() {
        engine::Engine::Shutdown();
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    void Frame() {
        clock->Advance(FrameSeconds);
        engine::Engine::Frame();
    }

    // Steps until the gameplay scene is up, then lets the board's reveal and
    // the first word search finish (the word list loads on its own thread).
    bool ReachGameplay() {
        if (!scriptError.empty()) return false;
        for (int frame = 0; frame < 2000; ++frame) {
            Frame();
            if (engine::SceneManager::GetActiveScene().name() == lexiburst::app::kGameplaySceneName) {
                for (int settle = 0; settle < 600; ++settle) Frame();
                return true;
            }
        }
        return false;
    }
};

void BM_GameplayFrame(benchmark::State& state) {
    HeadlessGame game;
    if (!game.ReachGameplay()) {
        state.SkipWithError("the gameplay scene never loaded");
        return;
    }
    for (auto _ : state) game.Frame();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_GameplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
