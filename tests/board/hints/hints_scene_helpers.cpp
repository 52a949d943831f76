/*
 * Builds the scene the hint tests run in and gives them ways to fill it, wait for the word search
 * and count pulses. A test sets its words and board, waits until the manager holds found words,
 * then arms the tiles. Arming must come after the board exists, since the counters are sized and
 * indexed by the manager's rows and columns, and before any pulse count is read.
 */
#include "tests/board/hints/hints_scene_helpers.h"

namespace lexiburst::test {

HintsSceneTest::HintsSceneTest() = default;
HintsSceneTest::~HintsSceneTest() = default;

void HintsSceneTest::SetUp() {
    BoardSceneTest::SetUp();
    dictionary = engine::SceneObject::Create("Dictionaries")->AddComponent<InMemoryDefaultDictionary>();
    finder = engine::SceneObject::Create("WordFinder")->AddComponent<BoardWordFinderCtrl>();
    hintsConfig = std::make_shared<BoardHintsConfigDataModel>();
    hintsConfig->enabled = true;
    wordGameConfig = std::make_shared<WordGameConfigDataModel>();
    // The pointer is shared, so a test can edit hintsConfig later and the word-game config sees
    // the change.
    wordGameConfig->boardHintsConfig = hintsConfig;
    test::UseWordGameConfig(wordGameConfig);
}

void HintsSceneTest::SetWords(std::initializer_list<std::string> words) { dictionary->SetWords(words); }

std::shared_ptr<LevelDataModel> HintsSceneTest::SetBoard(const std::vector<std::string>& rows) {
    StartingBoardDataModel board;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            auto cell = ConfigCell(row, column, std::string(1, rows[row][column]));
            // A '.' cell is still added to the list, only flagged, so every position of the grid
            // has an entry.
            cell.forceNullTileData = rows[row][column] == '.';
            board.board.cells.push_back(cell);
        }
    }
    // The width is taken from the first row, so there must be at least one row and all rows need
    // the same length.
    return SetLevel(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), board);
}

// Running out of time returns false instead of failing, so the caller has to check the result. A
// board without words waits the full 20 seconds.
bool HintsSceneTest::AwaitFoundWords() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (manager->FoundWordsOnBoard().empty() && std::chrono::steady_clock::now() < deadline) {
        StepFrame(0.0);
        std::this_thread::yield();
    }
    return !manager->FoundWordsOnBoard().empty();
}

// Counts restart at zero, but handlers are added each time: arming the same tiles twice would
// count each pulse twice.
void HintsSceneTest::ArmTileHints() {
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
            // The index is captured by value because the loop moves on before any pulse starts. It
            // is row-major, as in PulsesAt: with 3 columns, row 1, column 2 is 5.
            hint->hintStarted.Add([this, index] { ++pulses[static_cast<std::size_t>(index)]; });
        }
    }
}

int HintsSceneTest::PulsesAt(int row, int column) const {
    return pulses[static_cast<std::size_t>(row * manager->Columns() + column)];
}

}  // namespace lexiburst::test
