/*
 * Builds the small scene that the board manager tests run in and offers short ways to read it.
 * SetUp creates the tile pool, then the manager, then the generator, and hands the manager and the
 * generator the same letter factory. A test then calls SetLevel and raises the level event itself,
 * since nothing here starts a board. The readers go from the manager to the cell, its tile and its
 * letter, and accept positions where any of these is absent.
 */
#include "tests/board/manager/board_manager_test_helpers.h"

#include <utility>

namespace lexiburst::test {

engine::Prefab CellPrefab() {
    return engine::Prefab{"TileCell", [](engine::SceneObject& object) { AddCellParts(object); }};
}

BoardSceneTest::BoardSceneTest() = default;
BoardSceneTest::~BoardSceneTest() = default;

void BoardSceneTest::SetUp() {
    auto* poolObject = engine::SceneObject::Create("TilePool");
    pool = poolObject->AddComponent<TilePoolCtrl>();
    pool->poolConfig->template_ = TilePrefab();
    pool->poolConfig->container = poolObject;

    letterFactory = std::make_shared<LetterFactory>();
    gridParent = engine::SceneObject::Create("Grid");
    auto* managerObject = engine::SceneObject::Create("BoardManager");
    // The object stays inactive until the template, the grid parent and the letter factory are
    // assigned, so the manager does not become active half configured. New manager fields belong
    // between the two SetActive calls.
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<BoardManager>();
    manager->tileCellTemplate = CellPrefab();
    manager->gridParent = gridParent;
    manager->letterFactory = letterFactory;
    managerObject->SetActive(true);

    auto* generatorObject = engine::SceneObject::Create("BoardGenerator");
    generator = generatorObject->AddComponent<BoardGenerator>();
    generator->letterFactory = letterFactory;
    generator->random = std::make_shared<TrackedRandom>(7);

    GameState::SetGameMode(GameMode::Level);
}

std::shared_ptr<LevelDataModel> BoardSceneTest::SetLevel(int rows, int columns,
                                                         std::optional<StartingBoardDataModel> startingBoard) {
    auto level = std::make_shared<LevelDataModel>();
    level->gridSize = {rows, columns};
    level->startingBoard = std::move(startingBoard);
    LevelState::SetActiveLevel(level);
    return level;
}

TileCell* BoardSceneTest::Cell(int row, int column) const { return manager->GetCell(row, column); }

Tile* BoardSceneTest::TileAt(int row, int column) const {
    TileCell* cell = Cell(row, column);
    // Null stands for a missing cell as well as for a cell without a tile.
    return cell ? cell->Item() : nullptr;
}

bool BoardSceneTest::ShowsFront(int row, int column) const {
    Tile* tile = TileAt(row, column);
    return tile && tile->TileFlipperCtrl() && tile->TileFlipperCtrl()->IsShowingFrontFace();
}

std::string BoardSceneTest::LetterAt(int row, int column) const {
    TileCell* cell = Cell(row, column);
    // An empty string can mean no cell, no tile or no letter. A test that must tell these apart
    // checks TileAt first.
    if (!cell || !cell->HasLetterData()) return "";
    return cell->Data()->tileData->letterData->letter;
}

ConfigCellDataModel BoardSceneTest::ConfigCell(int row, int column, std::string letters) {
    ConfigCellDataModel cell;
    cell.row = row;
    cell.column = column;
    cell.letters = std::move(letters);
    return cell;
}

}  // namespace lexiburst::test
