#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/board/use_word_game_config.h"
#include "board/events/game_events.h"
#include "board/hints/board_hints_config_data_model.h"
#include "board/hints/board_word_finder_ctrl.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "round/config/get_word_game_config_qry.h"
#include "tests/board/manager/board_manager_test_helpers.h"
#include "tests/board/validation_test_helpers.h"

namespace lexiburst::test {

// A gameplay scene with the player's dictionary, the word finder and a
// word-game config whose hint settings a test may change.
class HintsSceneTest : public BoardSceneTest {
protected:
    HintsSceneTest();
    ~HintsSceneTest() override;
    void SetUp() override;

    void SetWords(std::initializer_list<std::string> words);

    // A level whose board holds exactly these rows of letters ('.' for a
    // cell without a tile).
    std::shared_ptr<LevelDataModel> SetBoard(const std::vector<std::string>& rows);

    // Steps frames until the task is done; the worker runs on real time, so
    // the bound is generous. The frames take no game time, so no timer of
    // the scene moves meanwhile.
    template <typename Task>
    void Await(const Task& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            StepFrame(0.0);
            std::this_thread::yield();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    // Steps frames of no game time until the board manager holds its found
    // words.
    bool AwaitFoundWords();

    // Gives the tile of every cell a pulse to play, and counts its starts.
    void ArmTileHints();
    int PulsesAt(int row, int column) const;

    InMemoryDefaultDictionary* dictionary = nullptr;
    BoardWordFinderCtrl* finder = nullptr;
    std::shared_ptr<BoardHintsConfigDataModel> hintsConfig;
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    std::vector<int> pulses;
};

}  // namespace lexiburst::test
