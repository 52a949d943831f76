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
    void SetUp() override {
        BoardSceneTest::SetUp();
        dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<InMemoryDefaultDictionary>();
        finder = engine::SceneObject::Create("WordFinder")->AddComponent<BoardWordFinderCtrl>();
        hintsConfig = std::make_shared<BoardHintsConfigDataModel>();
        hintsConfig->enabled = true;
        wordGameConfig = std::make_shared<WordGameConfigDataModel>();
        wordGameConfig->boardHintsConfig = hintsConfig;
        test::UseWordGameConfig(wordGameConfig);
    }

    void SetWords(std::initializer_list<std::string> words) { dictionary->SetWords(words); }

    // A level whose board holds exactly these rows of letters ('.' for a
    // cell without a tile).
    std::shared_ptr<LevelDataModel> SetBoard(const std::vector<std::string>& rows) {
        StartingBoardDataModel board;
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
                auto cell = ConfigCell(row, column, std::string(1, rows[row][column]));
                cell.forceNullTileData = rows[row][column] == '.';
                board.board.cells.push_back(cell);
            }
        }
        return SetLevel(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), board);
    }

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
    bool AwaitFoundWords() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (manager->FoundWordsOnBoard().empty() && std::chrono::steady_clock::now() < deadline) {
            StepFrame(0.0);
            std::this_thread::yield();
        }
        return !manager->FoundWordsOnBoard().empty();
    }

    // Gives the tile of every cell a pulse to play, and counts its starts.
    void ArmTileHints() {
        pulses.assign(static_cast<std::size_t>(manager->Rows() * manager->Columns()), 0);
        for (int row = 0; row < manager->Rows(); ++row) {
            for (int column = 0; column < manager->Columns(); ++column) {
                Tile* tile = TileAt(row, column);
                TileHintCtrl* hint = tile ? tile->TileHintCtrl() : nullptr;
                if (!hint) continue;
                hint->targets = {engine::Ref<engine::SceneObject>(tile->sceneObject())};
                hint->scaleInTweenData = ScaleTweenData{};
                hint->scaleOutTweenData = ScaleTweenData{};
                const int index = row * manager->Columns() + column;
                hint->hintStarted.Add([this, index] { ++pulses[static_cast<std::size_t>(index)]; });
            }
        }
    }
    int PulsesAt(int row, int column) const {
        return pulses[static_cast<std::size_t>(row * manager->Columns() + column)];
    }

    InMemoryDefaultDictionary* dictionary = nullptr;
    BoardWordFinderCtrl* finder = nullptr;
    std::shared_ptr<BoardHintsConfigDataModel> hintsConfig;
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    std::vector<int> pulses;
};

}  // namespace lexiburst::test
