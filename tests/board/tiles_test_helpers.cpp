/*
 * Builds the cells, tiles, records and fake board that the tile tests share, and the recording
 * parts that show what happened to them. SetUp registers the board, installs a movement config and
 * prepares a pool that makes tiles from TilePrefab. BoundCell joins the pieces: it makes a cell,
 * places a pooled tile in it and binds a record. Recording parts and mechanic controllers append
 * to one log, so a test can compare the order of events across objects.
 */
#include "tests/board/tiles_test_helpers.h"

namespace lexiburst::test {

// A single list for the whole test process, which is why the fixture's SetUp has to empty it
// before each test.
std::vector<std::string>& TilesLog() {
    static std::vector<std::string> log;
    return log;
}

void CountingFlipper::FlipTileToFrontFace() {
    ++flipsToFront;
    TileFlipperCtrl::FlipTileToFrontFace();
}

RecordingMechanicCtrl::RecordingMechanicCtrl(std::string label) : label(std::move(label)) {}
// A flag that is off is written as a dash: for a label "m", refreshing just the cell logs
// "m.RefreshDisplay(cell,-)".
void RecordingMechanicCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    Write(std::string("RefreshDisplay(") + (includeCell ? "cell" : "-") + "," + (includeTile ? "tile" : "-") + ")");
}
void RecordingMechanicCtrl::OnCellHighlightedForClear(bool on) {
    Write(std::string("OnCellHighlightedForClear(") + (on ? "on" : "off") + ")");
}
void RecordingMechanicCtrl::OnTileHighlightedForClear(bool on) {
    Write(std::string("OnTileHighlightedForClear(") + (on ? "on" : "off") + ")");
}
void RecordingMechanicCtrl::OnCellCleared() { Write("OnCellCleared"); }
void RecordingMechanicCtrl::OnTryTileClear() { Write("OnTryTileClear"); }
void RecordingMechanicCtrl::OnTileCleared() { Write("OnTileCleared"); }
void RecordingMechanicCtrl::OnTileDiscarded() { Write("OnTileDiscarded"); }
void RecordingMechanicCtrl::OnTileValueModified(int amount) {
    Write("OnTileValueModified(" + std::to_string(amount) + ")");
}
void RecordingMechanicCtrl::OnCellValueModified(int amount) {
    Write("OnCellValueModified(" + std::to_string(amount) + ")");
}
void RecordingMechanicCtrl::OnTileMovementStarted() { Write("OnTileMovementStarted"); }
void RecordingMechanicCtrl::OnTileMovementPositionReached() { Write("OnTileMovementPositionReached"); }
void RecordingMechanicCtrl::OnTileMovementCompleted() { Write("OnTileMovementCompleted"); }
// A null tile is logged as "none" instead of being dereferenced.
void RecordingMechanicCtrl::OnCellTraversed(Tile* tile) {
    Write("OnCellTraversed(" + (tile ? tile->sceneObject()->name() : std::string("none")) + ")");
}
void RecordingMechanicCtrl::Write(const std::string& what) { TilesLog().push_back(label + "." + what); }

FakeTileBoard::FakeTileBoard() = default;
FakeTileBoard::~FakeTileBoard() = default;
bool FakeTileBoard::BoardRevealed() const { return revealed; }
// Just notes the request and leaves the cell as it is, so a cell asked for twice appears twice.
void FakeTileBoard::ClearCell(std::int32_t row, std::int32_t column) { cleared.emplace_back(row, column); }

// The callback fills in each new tile object. The Tile goes on last, when the parts it works with
// are already there, and the labels are what those parts log when configured.
engine::Prefab TilePrefab() {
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
                              // This parent counts its refreshes without passing them on to the
                              // real one, and writes nothing to the log.
                              object.AddComponent<CountingMechanicsParent<TileMechanicsParentCtrl>>();
                              object.AddComponent<LetterController>();
                              object.AddComponent<FlyItemToHudCtrl>();
                              object.AddComponent<Tile>()->displayParent = display;
                          }};
}

TileCell* MakeCell(int row, int column) {
    auto* object = engine::SceneObject::Create("TileCell: " + std::to_string(row) + ", " + std::to_string(column));
    // Kept inactive until the TileCell is on, so that the cell wakes with all of its parts beside
    // it.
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

std::shared_ptr<TileCellData> MakeRecord(int row, int column, std::optional<std::string> letter) {
    auto record = std::make_shared<TileCellData>();
    record->SetPosition(row, column);
    // Only nullopt leaves the record without tile data; an empty string still counts as a letter
    // and makes a tile.
    if (letter) {
        auto tile = std::make_shared<TileData>();
        tile->letterData = LetterData{*letter, 1, "test"};
        record->SetTileData(tile);
    }
    return record;
}

RecordingMechanicCtrl* AddController(GridItemMechanicsParentCtrl& parent, MechanicType type,
                                     const std::string& label) {
    auto* controller = parent.sceneObject()->AddComponent<RecordingMechanicCtrl>(label);
    parent.mechanicControllers.push_back({type, controller});
    // The lookup is rebuilt from the list, so this has to follow the push_back. The controller
    // then gets the cell and tile the parent has at this moment, so bind the cell before adding
    // controllers that need them.
    parent.BuildMechanicControllerDictionary();
    controller->SetCellAndTile(parent.cell(), parent.tile());
    return controller;
}

TilesTest::TilesTest() = default;
TilesTest::~TilesTest() = default;

void TilesTest::SetUp() {
    TilesLog().clear();
    // The registered pointer is to a member of the fixture, so TearDown has to unset it before the
    // fixture goes away.
    TileBoard::Set(&board);
    movement = std::make_shared<TileMovementConfigDataModel>();
    movement->moveSpeed = 1.0f;
    // Without row and column delays, no tile waits for its place in the grid before it moves.
    movement->rowMoveDelay = 0.0f;
    movement->columnMoveDelay = 0.0f;
    movement->speedBased = false;
    wordGameConfig = std::make_shared<WordGameConfigDataModel>();
    wordGameConfig->tileMovementConfig = movement;
    test::UseWordGameConfig(wordGameConfig);
    auto* poolObject = engine::SceneObject::Create("TilePool");
    pool = poolObject->AddComponent<TilePoolCtrl>();
    // Filled in before anything calls Pool(), because the first call builds the pool from this
    // config.
    pool->poolConfig->template_ = TilePrefab();
    pool->poolConfig->container = poolObject;
}

void TilesTest::TearDown() {
    TileBoard::Unset(&board);
    EngineTest::TearDown();
}

Tile* TilesTest::GetTile() { return pool->Pool().Get(); }

TileCell* TilesTest::BoundCell(int row, int column, std::optional<std::string> letter) {
    TileCell* cell = MakeCell(row, column);
    // The tile is placed before the record is bound, so the cell already has an item to show the
    // record's data on. A tile is taken from the pool even when there is no letter.
    cell->PlaceItem(GetTile());
    cell->Initialise(MakeRecord(row, column, std::move(letter)));
    return cell;
}

MechanicsContainer& TilesTest::CellMechanics(TileCell* cell) { return cell->Data()->cellMechanics(); }
// Needs a cell that holds a tile with data, so it does not suit one bound without a letter.
MechanicsContainer& TilesTest::TileMechanics(TileCell* cell) { return cell->Item()->TileData()->tileMechanics(); }

}  // namespace lexiburst::test
