/*
 * Prepares the game for the tutorial as a coroutine: mode and chapter progress are set before the
 * config load, the tutorial, mission and level state after it. LoadConfigFromResources reads the
 * text, parses it on a worker and publishes the result in TutorialState, giving false on failure.
 * Execute then switches to Level mode but runs the same remaining steps either way.
 */
#include "mechanics/tutorial/load_tutorial_cmd.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/tasks/run_on_worker.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

// What the worker hands back: data on success, the message when the parse threw, and the thread it
// ran on. Data and error can both be empty, when the parse yields nothing without throwing.
struct ParsedTutorial {
    std::shared_ptr<TutorialDataModel> data;
    std::string error;
    std::thread::id thread;
};

}  // namespace

engine::Task<> LoadTutorialCmd::Execute() {
    GameState::SetGameMode(GameMode::Tutorial);
    const auto& progress = ChapterProgressionService::ProgressionData();
    // Reset before the load's outcome is known, so the fallback to Level mode starts from the
    // beginning as well.
    progress->currentLevelProgress = 0;
    progress->currentChapterProgress = 0;
    progress->totalLevelProgress = 0;
    ChapterProgressionService::ProgressionService().MarkSaveDirty();

    const bool loaded = co_await LoadConfigFromResources();

    TutorialState::ConfigureForTutorial();
    LevelMissionState::ClearCurrentMissions();
    LevelState::SetActiveLevel(nullptr);
    // Without its config the tutorial has no board to play: the first level
    // takes its place.
    if (!loaded) GameState::SetGameMode(GameMode::Level);
    // Reached after a failed load too, so the tutorial counts as completed in that case as well.
    TutorialState::SetHasCompletedTutorial(true);
}

engine::Task<bool> LoadTutorialCmd::LoadConfigFromResources() {
    // The parse's failure comes back as a value: a throw across the await
    // would end the start-up on the splash screen.
    engine::Log::Info("[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Start");
    std::optional<std::string> text =
        co_await engine::Resources::LoadTextAsync(TutorialConstants::ConfigFileResourcesPath);
    engine::Log::Info("[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Done");
    if (!text) {
        engine::Log::Error(std::string("[LoadTutorialCmd] -> No tutorial config at \"") +
                           TutorialConstants::ConfigFileResourcesPath + "\"; playing the first level instead");
        co_return false;
    }
    // The closure takes the text by move, so the worker does not read anything owned by this
    // coroutine.
    auto parse = [text = std::move(*text)] {
        ParsedTutorial result;
        result.thread = std::this_thread::get_id();
        try {
            if (auto data = engine::FromJsonText<TutorialDataModel>(text))
                result.data = std::make_shared<TutorialDataModel>(std::move(*data));
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        return result;
    };
    ParsedTutorial parsed = co_await engine::RunOnWorker(std::move(parse));
    // Recorded before the failure checks, so a failed parse updates it as well; a missing config
    // returns earlier and leaves the old value.
    _lastParseThread = parsed.thread;
    if (!parsed.error.empty()) {
        engine::Log::Error("[LoadTutorialCmd] -> The tutorial config could not be read: " + parsed.error +
                           "; playing the first level instead");
        co_return false;
    }
    // Text that parses can still be unusable: an empty step list leaves nothing to play and is
    // treated like a failed load.
    if (!parsed.data || parsed.data->tutorialSteps.empty()) {
        engine::Log::Error("[LoadTutorialCmd] -> The tutorial config holds no steps; playing the first level instead");
        co_return false;
    }
    // Written only after all the checks, so a failed load leaves the previous tutorial data in
    // place.
    TutorialState::CurrentTutorialData = std::move(parsed.data);
    co_return true;
}

}  // namespace lexiburst
