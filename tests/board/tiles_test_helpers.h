#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/board/use_word_game_config.h"
#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/cell_thumbs_up_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_board.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_clear_ctrl.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "board/tiles/tile_debug_ctrl.h"
#include "board/tiles/tile_flipper_ctrl.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/generate_mechanic_data_container_qry.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/missions/cell_mission_matching_ctrl.h"
#include "round/missions/tile_mission_matching_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// What the tiles and cells did, in order, across every recording part.
std::vector<std::string>& TilesLog();

// A part that writes its label to the log when it is configured.
template <typename Base>
class Recorded : public Base {
public:
    explicit Recorded(std::string label) : label(std::move(label)) {}
    void OnConfigured() override {
        TilesLog().push_back(label);
        Base::OnConfigured();
    }
    std::string label;
};

class CountingFlipper : public Recorded<TileFlipperCtrl> {
public:
    using Recorded::Recorded;
    void FlipTileToFrontFace() override;
    int flipsToFront = 0;
};

template <typename Base>
class CountingMechanicsParent : public Base {
public:
    void RefreshDisplay() override { ++refreshes; }
    int refreshes = 0;
};

// A mechanic controller that writes "<label>.<handler>" to the log.
class RecordingMechanicCtrl : public GridItemMechanicCtrl {
public:
    explicit RecordingMechanicCtrl(std::string label);
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnCellHighlightedForClear(bool on) override;
    void OnTileHighlightedForClear(bool on) override;
    void OnCellCleared() override;
    void OnTryTileClear() override;
    void OnTileCleared() override;
    void OnTileDiscarded() override;
    void OnTileValueModified(int amount) override;
    void OnCellValueModified(int amount) override;
    void OnTileMovementStarted() override;
    void OnTileMovementPositionReached() override;
    void OnTileMovementCompleted() override;
    void OnCellTraversed(Tile* tile) override;
    void Write(const std::string& what);
    std::string label;
};

// The board as the tiles see it: revealed or not, and the cells it was asked
// to clear.
class FakeTileBoard : public ITileBoard {
public:
    FakeTileBoard();
    ~FakeTileBoard() override;
    bool BoardRevealed() const override;
    void ClearCell(std::int32_t row, std::int32_t column) override;
    bool revealed = true;
    std::vector<std::pair<int, int>> cleared;
};

// A tile template carrying every part, each recording its configuration.
engine::Prefab TilePrefab();

// A cell at (row, column), placed at (column, -row) so that higher rows sit
// lower on screen.
TileCell* MakeCell(int row, int column);

// A record at (row, column) holding a tile with the letter, or an empty one.
std::shared_ptr<TileCellData> MakeRecord(int row, int column, std::optional<std::string> letter = "a");

// Adds a recording controller for the type to a mechanics parent.
RecordingMechanicCtrl* AddController(GridItemMechanicsParentCtrl& parent, MechanicType type, const std::string& label);

// A mechanic value of the type carrying only the given component kinds.
template <typename... Components>
std::shared_ptr<MechanicValueDataModel> Mechanic(MechanicType type, int value) {
    auto mechanic = std::make_shared<MechanicValueDataModel>(type);
    mechanic->value = value;
    (GenerateMechanicDataContainerQry::AddComponent<Components>(*mechanic), ...);
    return mechanic;
}

// Cells, tiles from a pool, a board that has been revealed and a word-game
// config whose moves last one second.
class TilesTest : public EngineTest {
protected:
    TilesTest();
    ~TilesTest() override;
    void SetUp() override;
    void TearDown() override;

    Tile* GetTile();

    // A cell bound to a record whose tile is on screen.
    TileCell* BoundCell(int row, int column, std::optional<std::string> letter = "a");

    static MechanicsContainer& CellMechanics(TileCell* cell);
    static MechanicsContainer& TileMechanics(TileCell* cell);

    FakeTileBoard board;
    std::shared_ptr<TileMovementConfigDataModel> movement;
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    TilePoolCtrl* pool = nullptr;
};

}  // namespace lexiburst::test
