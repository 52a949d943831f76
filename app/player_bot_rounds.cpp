/*
 * Starts the game once in the constructor, on a temporary data folder and a hand-stepped clock,
 * then plays one level for each call to Play. Game time moves through Impl::Frame, which steps the
 * engine between the two clocks it advances. While frames run, the log sink and the GameplayEnded
 * handler write into Impl; Play clears those fields before it loads the gameplay scene and reads
 * them after its loop. A failed start is kept as text in _startError, and Play hands it back as
 * the round's error instead of playing. The destructor takes the program-wide setup down again.
 */
#include "app/player_bot_rounds.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "app/boot_scene.h"
#include "app/desktop_plugins.h"
#include "app/gameplay_board.h"
#include "app/gameplay_scene.h"
#include "app/main_menu_scene.h"
#include "app/script_verbs.h"
#include "board/events/game_events.h"
#include "board/invisible_hand/invisible_hand_clock.h"
#include "board/moves/level_moves_state.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/input/input_script.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "foundation/start_up/app_state.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/powerups/powerup_save_data_models.h"
#include "mechanics/powerups/powerup_config_data_models.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_progression_service.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/gameplay_ending/game_end_reason.h"
#include "round/gameplay_ending/gameplay_ending_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/mission.h"
#include "round/progression/chapter_progression_state.h"
#include "round/progression/level_progression_service.h"
#include "sdk/core/data_overrides/data_source_overrides_entry_point.h"

namespace lexiburst::app {

namespace fs = std::filesystem;

namespace {

// Goes to the engine's clock in seconds and to the invisible hand's in milliseconds, about 16.67 a
// frame.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Past the start's popups, as tests/app/agree.script gets past the GDPR one:
// the bot's data folder is always fresh, so the packaged start-up popups
// also ask for notifications, which it allows.
constexpr const char* kAgreeScript =
    "1 wait-for [App] Scene loaded: Lexiburst-Splash\n"
    "10 tap AgreeButton\n"
    "11 wait-for [Desktop] Native popup: Allow notifications?\n"
    "2 tap NativePopupYes\n"
    "11 wait-for [App] Scene loaded: Lexiburst-\n";
// A round is over this many frames of game time a move after it began,
// whatever happens: a round that never ends is a fault to report, not a hang.
constexpr long long kFramesPerMove = 60 * 60;
// One minute of game time. The constructor uses it as its frame limit, and Play adds it once on
// top of the allowance per move.
constexpr long long kFramesToStart = 60 * 60;
// Frames after the round's end for the result to show before the next.
constexpr int kFramesAfterEnd = 30;

// An ofstream creates a missing file but not missing folders, so those come first. A file already
// there is overwritten.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Levels count from 1 here and are stored from 0, so level 1 is levels[0]. Only the first chapter
// is searched. Null comes back when the collection or that chapter is missing or the number is out
// of range, and Play turns it into an error.
std::shared_ptr<LevelDataModel> PackagedLevel(int level) {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty() || !collection->chapters.front()) return nullptr;
    const auto& levels = collection->chapters.front()->levelCollection.levels;
    if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(level - 1)];
}

// As the HUD names the mission's goal.
std::string MissionName(const Mission& mission) {
    // A pointer dynamic_cast gives null for another type, so the tests run on until one fits; the
    // plain "mission" at the end takes the rest.
    if (dynamic_cast<const LevelScoreMission*>(&mission)) return "score";
    if (const auto* letters = dynamic_cast<const LetterMission*>(&mission)) return "words with " + letters->TargetValue();
    if (const auto* collectable = dynamic_cast<const CollectableMission*>(&mission))
        return MechanicTypeName(collectable->TargetValue());
    return "mission";
}

}  // namespace

// The invisible hand's waits measured in the rounds' game time: the main
// thread advances it after each frame, and a sleep ends once the game time
// has passed, or at cancellation.
class FrameInvisibleHandClock final : public IInvisibleHandClock {
public:
    // Read without the mutex, which is why _now is atomic.
    double NowMilliseconds() const override { return _now.load(); }
    void Sleep(double milliseconds, const engine::CancellationToken& token) override {
        // The target is fixed on entry: a sleep of 200 begun at 500 ends at the first frame that
        // brings the time to 700 or more. It must not run on the thread that steps the frames, as
        // that thread would be waiting for a time it has to advance itself.
        const double until = _now.load() + milliseconds;
        std::unique_lock lock(_mutex);
        // Polled as well: a cancellation does not notify this condition.
        while (_now.load() < until && !token.IsCancellationRequested() && !_stopped)
            _advanced.wait_for(lock, std::chrono::milliseconds(1));
    }
    void Advance(double milliseconds) {
        {
            // The time changes under the mutex so that a sleeper cannot test the old value and
            // then miss the notification before it starts to wait. Holding it also makes the
            // separate load and store one step among writers.
            std::lock_guard lock(_mutex);
            _now.store(_now.load() + milliseconds);
        }
        // Sent after the lock is released, so a woken sleeper need not wait for it. All are woken
        // because their targets may differ.
        _advanced.notify_all();
    }
    // Nothing steps the frames any more: sleeps end at once.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            // Not set back afterwards, so a Sleep begun after Stop returns at once too.
            _stopped = true;
        }
        _advanced.notify_all();
    }

private:
    std::atomic<double> _now{0.0};
    std::mutex _mutex;
    std::condition_variable _advanced;
    bool _stopped = false;
};

// The callbacks registered in the constructor hold this object's address, so it has to stay in one
// place while they can run.
struct PlayerBotRounds::Impl {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<FrameInvisibleHandClock> handClock = std::make_shared<FrameInvisibleHandClock>();
    fs::path data;
    std::vector<std::string> errors;
    engine::Log::SinkToken sink = 0;
    // Zero means that no echo was asked for, and the destructor then has nothing to remove.
    engine::Log::SinkToken echo = 0;
    // None while a round is running. The GameplayEnded handler overwrites it, and Play's loop
    // watches for the change.
    GameEndReason endReason = GameEndReason::None;

    void Frame() {
        // The engine's clock moves first, so the frame sees its new time. The hand's clock follows
        // once the frame has run, so a sleep that ends with this step wakes after the frame's
        // work.
        clock->Advance(kFrameSeconds);
        engine::Engine::Frame();
        handClock->Advance(kFrameSeconds * 1000.0);
    }

    // As a player who has just reached the level: each powerup unlocked by
    // then holds the stock its unlock gives, the others none.
    static void StockPowerupsFor(int level) {
        if (!PowerupsConfigState::IsEnabled()) return;
        for (const auto& powerup : PowerupsConfigState::GetAllPowerups()) {
            if (!powerup) continue;
            const auto record = PowerupsProgressionState::GetPowerupSaveData(powerup->powerupID);
            // Both fields are written either way, so stock used or won in an earlier round does
            // not carry over. A powerup with unlock level 5 that gives 3 is unlocked with 3 at
            // level 5, and locked with 0 at level 4.
            record->unlocked = powerup->totalUnlockLevel <= level;
            record->amountOwned = record->unlocked ? powerup->amountGivenOnUnlock : 0;
        }
    }
};

PlayerBotRounds::PlayerBotRounds(const fs::path& resourceRoot, bool echoLog) : _impl(std::make_unique<Impl>()) {
    engine::ResetRegistry::ResetAll();
    // The steady clock's tick count sets this folder apart from those of earlier runs, so their
    // saved progress is not picked up.
    _impl->data = fs::temp_directory_path() /
                  ("lexiburst-bot-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(_impl->data);
    // The tutorial behind the player: a start opens the menu.
    WriteFile(_impl->data / "general" / "general-progression.json", R"({"hasCompletedTutorial":true})");
    engine::EngineOptions options;
    options.clock = _impl->clock;
    options.persistentDataPath = _impl->data;
    options.resourceRoot = resourceRoot;
    engine::Engine::Start(options);
    _impl->sink = engine::Log::AddSink([impl = _impl.get()](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) impl->errors.push_back(message);
    });
    if (echoLog) _impl->echo = engine::Log::AddStderrSink(engine::LogLevel::Info);
    GameEvents::GameplayEnded.Add([impl = _impl.get()](GameEndReason reason) { impl->endReason = reason; });

    GameplayBoardClock::invisibleHand = _impl->handClock;
    engine::InstallSdlImageDecoder();
    RegisterDesktopPlugins({"lexiburst", "--headless"});
    bfn::DataSourceOverridesEntryPoint::Initialize();
    RegisterScenes();
    RegisterScriptVerbs();
    PlayerBotState::SetEnabled(true);
    engine::SceneManager::LoadScene(kBootSceneName);
    // A script that fails to load leaves the object built but unusable: startError() holds the
    // reason and Play returns it.
    if (const std::string error = engine::InputScript::Load(kAgreeScript, "start"); !error.empty()) {
        _startError = error;
        return;
    }
    // The start's work on other threads takes what the machine gives it:
    // bounded in real time as well as in frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (long long frame = 0; frame < kFramesToStart; ++frame) {
        _impl->Frame();
        // Reaching the menu is not enough: a script with steps left would go on acting in the
        // frames that follow.
        if (engine::SceneManager::GetActiveScene().name() == kMainMenuSceneName && engine::InputScript::IsFinished())
            break;
        if (std::chrono::steady_clock::now() > deadline) break;
    }
    if (engine::SceneManager::GetActiveScene().name() != kMainMenuSceneName) {
        _startError = "the game did not reach its main menu (at " + engine::SceneManager::GetActiveScene().name() + ")";
        return;
    }
    if (LevelCount() == 0) _startError = "the built-in chapter set holds no levels";
    // Half a second of game time for the menu to settle. Whatever was logged during the start is
    // then dropped, so it does not count against a round.
    for (int frame = 0; frame < 30; ++frame) _impl->Frame();
    _impl->errors.clear();
}

PlayerBotRounds::~PlayerBotRounds() {
    // No frame will advance this clock again, so a thread still in Sleep would otherwise wait
    // until its token is cancelled.
    _impl->handClock->Stop();
    // The sinks go before the shutdown, so messages logged by the shutdown no longer reach Impl.
    engine::Log::RemoveSink(_impl->sink);
    if (_impl->echo) engine::Log::RemoveSink(_impl->echo);
    engine::Engine::Shutdown();
    PlayerBotState::SetEnabled(false);
    engine::ResetRegistry::ResetAll();
    std::error_code ignored;
    // Comes after the shutdown, so files written by it go as well. The error_code form reports a
    // failure without throwing, and an exception leaving a destructor would end the program.
    fs::remove_all(_impl->data, ignored);
}

// Play accepts levels from 1 up to this number; 0 means that no chapter is loaded.
int PlayerBotRounds::LevelCount() const {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty() || !collection->chapters.front()) return 0;
    return static_cast<int>(collection->chapters.front()->levelCollection.levels.size());
}

void PlayerBotRounds::Frame() { _impl->Frame(); }

// Sets up the state, loads the scene, steps frames until an end is reported or the limit is hit,
// and then reads the result out of the game's states. After a failed start or for an unknown level
// it returns early with one error, no frames and ended false.
PlayerBotRound PlayerBotRounds::Play(int level, unsigned seed) {
    PlayerBotRound round;
    round.level = level;
    round.seed = seed;
    const auto data = PackagedLevel(level);
    if (!_startError.empty() || !data) {
        round.errors.push_back(_startError.empty() ? "no packaged level " + std::to_string(level) : _startError);
        return round;
    }
    round.movesBudget = data->maxMoves;
    // As a player who has reached the level, on a fresh round of it.
    if (const auto& progress = ChapterProgressionState::ChapterProgressionData()) {
        progress->currentChapterProgress = 0;
        progress->currentLevelProgress = level - 1;
        // Raised but never lowered: level 9 leaves 8 here, and level 5 after it keeps the 8 while
        // currentLevelProgress becomes 4.
        progress->totalLevelProgress = std::max(progress->totalLevelProgress, level - 1);
        // Met for the first time: the level's own budget.
        progress->encounteredLevelsData.clear();
    }
    LevelProgressionState::ResetSession();
    Impl::StockPowerupsFor(level);
    // Seeded before the scene loads, so draws made while it loads already follow the seed. Seeds
    // above 2147483647 wrap to negative numbers: 4294967295 becomes -1.
    AppState::SetRandomSeed(static_cast<std::int32_t>(seed), static_cast<std::int32_t>(seed));
    GameState::SetGameMode(GameMode::Level);
    LevelState::ActiveLevelIndex = level - 1;
    LevelState::SetActiveLevel(data);
    // Frames stepped through Frame() since the last round may have logged errors or reported an
    // end; left here, an old end reason would stop this round on its first frame.
    _impl->errors.clear();
    _impl->endReason = GameEndReason::None;
    engine::SceneManager::LoadScene(kGameplaySceneName);

    // A level of 20 moves gets 3600 + 20 * 3600 = 75600 frames, or 21 minutes of game time. The
    // floor of 1 gives a level without moves 7200.
    const long long limit = kFramesToStart + kFramesPerMove * std::max(data->maxMoves, 1);
    int afterEnd = -1;
    for (; round.frames < limit; ++round.frames) {
        _impl->Frame();
        // The frame that reports the end already counts as 1, and the loop breaks at 31, so 30
        // more frames run after it.
        if (afterEnd < 0 && _impl->endReason != GameEndReason::None) afterEnd = 0;
        if (afterEnd >= 0 && ++afterEnd > kFramesAfterEnd) break;
    }
    // Other end reasons stop the loop too but leave ended false, so the last error line below is
    // added for them as well.
    round.ended = _impl->endReason == GameEndReason::Success || _impl->endReason == GameEndReason::Fail;
    round.won = _impl->endReason == GameEndReason::Success;
    round.movesBudget = LevelMovesState::MaxMovesAssigned();
    // With 20 moves assigned and 6 left, 14 were used. The floor keeps the count from going
    // negative when more are left than were assigned.
    round.movesUsed = std::max(0, LevelMovesState::MaxMovesAssigned() - LevelMovesState::MovesRemaining());
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (!mission) continue;
        // Progress is capped at the target, so 8 of 6 reads "6/6".
        round.missions.push_back(MissionName(*mission) + " " +
                                 std::to_string(std::min(mission->Progress(), mission->TargetAmount())) + "/" +
                                 std::to_string(mission->TargetAmount()));
    }
    // Without a current bot the figures keep their defaults.
    if (const PlayerBotCtrl* bot = PlayerBotState::Current()) round.figures = bot->figures();
    round.errors = std::move(_impl->errors);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    _impl->errors.clear();
    if (!round.ended) round.errors.push_back("the round never ended: " + std::to_string(round.frames) + " frames");
    return round;
}

}  // namespace lexiburst::app
