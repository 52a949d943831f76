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
inline std::vector<std::string>& TilesLog() {
    static std::vector<std::string> log;
    return log;
}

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
    void FlipTileToFrontFace() override {
        ++flipsToFront;
        TileFlipperCtrl::FlipTileToFrontFace();
    }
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
    explicit RecordingMechanicCtrl(std::string label) : label(std::move(label)) {}
    void RefreshDisplay(bool includeCell, bool includeTile) override {
        Write(std::string("RefreshDisplay(") + (includeCell ? "cell" : "-") + "," + (includeTile ? "tile" : "-") + ")");
    }
    void OnCellHighlightedForClear(bool on) override { Write(std::string("OnCellHighlightedForClear(") + (on ? "on" : "off") + ")"); }
    void OnTileHighlightedForClear(bool on) override { Write(std::string("OnTileHighlightedForClear(") + (on ? "on" : "off") + ")"); }
    void OnCellCleared() override { Write("OnCellCleared"); }
    void OnTryTileClear() override { Write("OnTryTileClear"); }
    void OnTileCleared() override { Write("OnTileCleared"); }
    void OnTileDiscarded() override { Write("OnTileDiscarded"); }
    void OnTileValueModified(int amount) override { Write("OnTileValueModified(" + std::to_string(amount) + ")"); }
    void OnCellValueModified(int amount) override { Write("OnCellValueModified(" + std::to_string(amount) + ")"); }
    void OnTileMovementStarted() override { Write("OnTileMovementStarted"); }
    void OnTileMovementPositionReached() override { Write("OnTileMovementPositionReached"); }
    void OnTileMovementCompleted() override { Write("OnTileMovementCompleted"); }
    void OnCellTraversed(Tile* tile) override {
        Write("OnCellTraversed(" + (tile ? tile->sceneObject()->name() : std::string("none")) + ")");
    }
    void Write(const std::string& what) { TilesLog().push_back(label + "." + what); }
    std::string label;
};

// The board as the tiles see it: revealed or not, and the cells it was asked
// to clear.
class FakeTileBoard : public ITileBoard {
public:
    bool BoardRevealed() const override { return revealed; }
    void ClearCell(std::int32_t row, std::int32_t column) override { cleared.emplace_back(row, column); }
    bool revealed = true;
    std::vector<std::pair<int, int>> cleared;
};

// A tile template carrying every part, each recording its configuration.
inline engine::Prefab TilePrefab() {
    return engine::Prefab{"Tile", [](engine::SceneObject& object) {
                              auto* display = engine::SceneObject::Create("Display", &object);
                              object.AddComponent<Recorded<TileSelectedAnimationCtrl>>("selectionAnimationCtrl");
                              object.AddComponent<Recorded<TileHintCtrl>>("tileHintCtrl");
                              object.AddComponent<Recorded<TileColourVisualCtrl>>("tileColourVisualCtrl");
                              object.AddComponent<Recorded<TileMoverCtrl>>("tileMoverCtrl")->tileLandAudio = "TileLand";
                              object.AddComponent<CountingFlipper>("tileFlipperCtrl");
                              object.AddComponent<Recorded<TilePopOffCtrl>>("popOffCtrl");
                              object.AddComponent<Recorded<TileMissionMatchingCtrl>>("missionMatchingCtrl");
                              object.AddComponent<Recorded<TileClearCtrl>>("tileClearCtrl");
                              object.AddComponent<Recorded<TileHighlightCtrl>>("tileHighlightCtrl");
                              object.AddComponent<Recorded<TileDebugCtrl>>("tileDebugCtrl");
                              object.AddComponent<Recorded<TileLevelCelebrationCtrl>>("tileLevelCelebrationCtrl");
                              object.AddComponent<CountingMechanicsParent<TileMechanicsParentCtrl>>();
                              object.AddComponent<LetterController>();
                              object.AddComponent<FlyItemToHudCtrl>();
                              object.AddComponent<Tile>()->displayParent = display;
                          }};
}

// A cell at (row, column), placed at (column, -row) so that higher rows sit
// lower on screen.
inline TileCell* MakeCell(int row, int column) {
    auto* object = engine::SceneObject::Create("TileCell: " + std::to_string(row) + ", " + std::to_string(column));
    object->SetActive(false);
    object->transform().localPosition = engine::Vector3(static_cast<float>(column), static_cast<float>(-row));
    object->AddComponent<Recorded<CellMissionMatchingCtrl>>("cell.missionMatchingCtrl");
    object->AddComponent<Recorded<CellHighlightCtrl>>("cell.cellHighlightCtrl");
    object->AddComponent<Recorded<CellAnimationCtrl>>("cell.cellAnimationCtrl");
    object->AddComponent<Recorded<CellClearCtrl>>("cell.cellClearCtrl");
    object->AddComponent<Recorded<CellThumbsUpCtrl>>("cell.thumbsUpCtrl");
    object->AddComponent<CountingMechanicsParent<CellMechanicsParentCtrl>>();
    auto* cell = object->AddComponent<TileCell>();
    object->SetActive(true);
    return cell;
}

// A record at (row, column) holding a tile with the letter, or an empty one.
inline std::shared_ptr<TileCellData> MakeRecord(int row, int column, std::optional<std::string> letter = "a") {
    auto record = std::make_shared<TileCellData>();
    record->SetPosition(row, column);
    if (letter) {
        auto tile = std::make_shared<TileData>();
        tile->letterData = LetterData{*letter, 1, "test"};
        record->SetTileData(tile);
    }
    return record;
}

// Adds a recording controller for the type to a mechanics parent.
inline RecordingMechanicCtrl* AddController(GridItemMechanicsParentCtrl& parent, MechanicType type,
                                            const std::string& label) {
    auto* controller = parent.sceneObject()->AddComponent<RecordingMechanicCtrl>(label);
    parent.mechanicControllers.push_back({type, controller});
    parent.BuildMechanicControllerDictionary();
    controller->SetCellAndTile(parent.cell(), parent.tile());
    return controller;
}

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
    void SetUp() override {
        TilesLog().clear();
        TileBoard::Set(&board);
        movement = std::make_shared<TileMovementConfigDataModel>();
        movement->moveSpeed = 1.0f;
        movement->rowMoveDelay = 0.0f;
        movement->columnMoveDelay = 0.0f;
        movement->speedBased = false;
        wordGameConfig = std::make_shared<WordGameConfigDataModel>();
        wordGameConfig->tileMovementConfig = movement;
        test::UseWordGameConfig(wordGameConfig);
        auto* poolObject = engine::SceneObject::Create("TilePool");
        pool = poolObject->AddComponent<TilePoolCtrl>();
        pool->poolConfig->template_ = TilePrefab();
        pool->poolConfig->container = poolObject;
    }

    void TearDown() override {
        TileBoard::Unset(&board);
        EngineTest::TearDown();
    }

    Tile* GetTile() { return pool->Pool().Get(); }

    // A cell bound to a record whose tile is on screen.
    TileCell* BoundCell(int row, int column, std::optional<std::string> letter = "a") {
        TileCell* cell = MakeCell(row, column);
        cell->PlaceItem(GetTile());
        cell->Initialise(MakeRecord(row, column, std::move(letter)));
        return cell;
    }

    static MechanicsContainer& CellMechanics(TileCell* cell) { return cell->Data()->cellMechanics(); }
    static MechanicsContainer& TileMechanics(TileCell* cell) { return cell->Item()->TileData()->tileMechanics(); }

    FakeTileBoard board;
    std::shared_ptr<TileMovementConfigDataModel> movement;
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;
    TilePoolCtrl* pool = nullptr;
};

}  // namespace lexiburst::test
