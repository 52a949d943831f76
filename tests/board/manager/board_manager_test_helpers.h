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
engine::Prefab CellPrefab();

// A gameplay scene with a board manager, a generator seeded for repeatable
// draws, a tile pool and a level of the given size.
class BoardSceneTest : public EngineTest {
protected:
    BoardSceneTest();
    ~BoardSceneTest() override;
    void SetUp() override;

    std::shared_ptr<LevelDataModel> SetLevel(int rows, int columns,
                                             std::optional<StartingBoardDataModel> startingBoard = std::nullopt);

    TileCell* Cell(int row, int column) const;
    Tile* TileAt(int row, int column) const;
    bool ShowsFront(int row, int column) const;
    std::string LetterAt(int row, int column) const;

    static ConfigCellDataModel ConfigCell(int row, int column, std::string letters);

    TilePoolCtrl* pool = nullptr;
    std::shared_ptr<LetterFactory> letterFactory;
    engine::SceneObject* gridParent = nullptr;
    BoardManager* manager = nullptr;
    BoardGenerator* generator = nullptr;
};

}  // namespace lexiburst::test
