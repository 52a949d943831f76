#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/generation/board_generator.h"
#include "board/letters/letter_factory.h"
#include "board/manager/board_manager.h"
#include "board/tiles/cell_parts.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_flipper_ctrl.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/random/tracked_random.h"
#include "foundation/start_up/game_state.h"
#include "round/level/level_state.h"
#include "tests/board/tiles_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// A cell template carrying the parts a board cell has in the scene.
inline engine::Prefab CellPrefab() {
    return engine::Prefab{"TileCell", [](engine::SceneObject& object) { AddCellParts(object); }};
}

// A gameplay scene with a board manager, a generator seeded for repeatable
// draws, a tile pool and a level of the given size.
class BoardSceneTest : public EngineTest {
protected:
    void SetUp() override {
        auto* poolObject = engine::SceneObject::Create("TilePool");
        pool = poolObject->AddComponent<TilePoolCtrl>();
        pool->poolConfig->template_ = TilePrefab();
        pool->poolConfig->container = poolObject;

        letterFactory = std::make_shared<LetterFactory>();
        gridParent = engine::SceneObject::Create("Grid");
        auto* managerObject = engine::SceneObject::Create("BoardManager");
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

    std::shared_ptr<LevelDataModel> SetLevel(int rows, int columns,
                                             std::optional<StartingBoardDataModel> startingBoard = std::nullopt) {
        auto level = std::make_shared<LevelDataModel>();
        level->gridSize = {rows, columns};
        level->startingBoard = std::move(startingBoard);
        LevelState::SetActiveLevel(level);
        return level;
    }

    TileCell* Cell(int row, int column) const { return manager->GetCell(row, column); }
    Tile* TileAt(int row, int column) const {
        TileCell* cell = Cell(row, column);
        return cell ? cell->Item() : nullptr;
    }
    bool ShowsFront(int row, int column) const {
        Tile* tile = TileAt(row, column);
        return tile && tile->TileFlipperCtrl() && tile->TileFlipperCtrl()->IsShowingFrontFace();
    }
    std::string LetterAt(int row, int column) const {
        TileCell* cell = Cell(row, column);
        if (!cell || !cell->HasLetterData()) return "";
        return cell->Data()->tileData->letterData->letter;
    }

    static ConfigCellDataModel ConfigCell(int row, int column, std::string letters) {
        ConfigCellDataModel cell;
        cell.row = row;
        cell.column = column;
        cell.letters = std::move(letters);
        return cell;
    }

    TilePoolCtrl* pool = nullptr;
    std::shared_ptr<LetterFactory> letterFactory;
    engine::SceneObject* gridParent = nullptr;
    BoardManager* manager = nullptr;
    BoardGenerator* generator = nullptr;
};

}  // namespace lexiburst::test
