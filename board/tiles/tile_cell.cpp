/*
 * Keeps a board cell, its cell data and the tile it holds in step, and answers whether the cell
 * can be traced, cross-cleared or discarded. Cell data arrives through OnDataSet and a tile
 * through OnItemSet; both tie the tile to the cell and then use SetTileData, which gives the cell
 * data and the tile the same tile data. The answers combine the state of the cell's own mechanics
 * with that of the held tile, and an empty cell is a normal case throughout.
 */
#include "board/tiles/tile_cell.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/tiles/cell_clear_ctrl.h"
#include "board/tiles/cell_thumbs_up_ctrl.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "presentation/tile_visuals/cell_animation_ctrl.h"
#include "round/missions/cell_mission_matching_ctrl.h"
#include "round/missions/mission.h"
#include "round/missions/tile_mission_matching_ctrl.h"

namespace lexiburst {

namespace {

template <typename T>
void TakeFromObject(engine::Ref<T>& part, engine::SceneObject* object) {
    if (!part && object) part = object->GetComponent<T>();
}

}  // namespace

lexiburst::CellHighlightCtrl* TileCell::CellHighlightCtrl() const { return cellHighlightCtrl.Get(); }
lexiburst::CellAnimationCtrl* TileCell::CellAnimationCtrl() const { return cellAnimationCtrl.Get(); }
lexiburst::CellMechanicsParentCtrl* TileCell::CellMechanicsCtrl() const { return _cellMechanicsCtrl.Get(); }
lexiburst::CellThumbsUpCtrl* TileCell::ThumbsUpCtrl() const { return thumbsUpCtrl.Get(); }
lexiburst::CellMissionMatchingCtrl* TileCell::MissionMatchingCtrl() const { return missionMatchingCtrl.Get(); }
lexiburst::CellClearCtrl* TileCell::CellClearCtrl() const { return cellClearCtrl.Get(); }

bool TileCell::IsHighlighted() const {
    const auto* highlight = CellHighlightCtrl();
    return highlight && highlight->IsHighlighted();
}

void TileCell::Awake() {
    // The cell's own parts only: the held tile carries parts of its own.
    engine::SceneObject* object = sceneObject();
    TakeFromObject(cellHighlightCtrl, object);
    TakeFromObject(cellAnimationCtrl, object);
    TakeFromObject(missionMatchingCtrl, object);
    TakeFromObject(cellClearCtrl, object);
    TakeFromObject(thumbsUpCtrl, object);
    TakeFromObject(_cellMechanicsCtrl, object);
    // Called last, so that the parts are in place for any hook the base class may run while it
    // wakes.
    GenericCell::Awake();
}

void TileCell::OnDataSet() {
    // The parts must know their cell before the calls below use them. The mechanics parent is not
    // in the list and gets the cell through SetCellAndTile.
    const std::vector<CellComponent*> parts{MissionMatchingCtrl(), CellHighlightCtrl(), CellAnimationCtrl(),
                                            CellClearCtrl(), ThumbsUpCtrl()};
    for (CellComponent* part : parts) {
        if (part) part->Configure(this);
    }
    Tile* tile = Item();
    if (auto* mechanics = CellMechanicsCtrl()) {
        mechanics->SetCellAndTile(this, tile);
        mechanics->RefreshDisplay();
    }
    if (auto* highlight = CellHighlightCtrl()) highlight->SetHighlight(false);
    if (tile && _data && _data->tileData) {
        // The cell comes before the data, so that Tile::SetTileData can join the tile data to this
        // cell's data.
        tile->SetCell(this);
        SetTileData(_data->tileData);
    }
}

void TileCell::OnItemSet() {
    Tile* tile = Item();
    if (!tile) {
        // An emptied cell must not hold on to the data of the tile that has left.
        if (_data) _data->SetTileData(nullptr);
        return;
    }
    tile->SetCell(this);
    auto* mechanics = CellMechanicsCtrl();
    if (mechanics) mechanics->SetCellAndTile(this, tile);
    // Data that the tile brings along replaces what the cell data held. A tile without data leaves
    // the cell's tile data unchanged.
    if (tile->TileData()) SetTileData(tile->TileData());
    if (mechanics) mechanics->RefreshDisplay();
}

void TileCell::DestroyItem() {
    // Goes through the tile's Release, so a pooled tile is returned for reuse and not destroyed.
    if (Tile* tile = Item()) tile->Release();
}

void TileCell::RefreshDisplay() {
    if (auto* mechanics = CellMechanicsCtrl()) mechanics->RefreshDisplay();
    if (Tile* tile = Item()) tile->RefreshDisplay();
}

void TileCell::SetTileData(std::shared_ptr<lexiburst::TileData> tileData) {
    Tile* tile = Item();
    // Without a tile nothing is stored, not even in the cell data.
    if (!tile) return;
    if (!_data) {
        _data = std::make_shared<TileCellData>();
        // Tile reads its row from the cell data when it lands, so data made here must carry the
        // cell's position.
        _data->SetPosition(Row, Column);
    }
    _data->SetTileData(std::move(tileData));
    // A cell that prevents letters takes the letter away but keeps the rest of the tile data. This
    // comes before the tile is given the data, so the letter is not drawn first and then removed.
    if (_data->HasLetterData() && _data->HasLetterPrevention()) _data->tileData->letterData.reset();
    tile->SetTileData(_data->tileData);
    if (auto* mechanics = CellMechanicsCtrl()) mechanics->RefreshDisplay();
}

void TileCell::CellTraversed(Tile* tile) {
    if (_data) {
        // A handler may change the cell's mechanics, so the walk runs over a copy.
        const auto values = _data->cellMechanics().mechanicValues();
        for (const auto& [type, value] : values) {
            if (value->value <= 0 || !value->HasComponent<CellTraversedEventMechanicComponent>()) continue;
            GridItemMechanicCtrl* controller = nullptr;
            if (const auto* parent = CellMechanicsCtrl()) controller = parent->TryGetController(type);
            // A traversal mechanic without a controller is a fault of the
            // cell template.
            if (!controller)
                throw std::out_of_range("No mechanic controller for mechanic type " +
                                        std::to_string(static_cast<int>(type)));
            controller->OnCellTraversed(tile);
        }
    }
    // The held tile is looked up only now, after the cell's handlers, which may have removed it.
    // The argument is the tile the caller passed in, which need not be the one held here.
    if (Tile* held = Item()) held->CellTraversed(tile);
}

void TileCell::OnHighlightedForClear(bool isHighlighted) {
    if (!_data) return;
    if (auto* parent = CellMechanicsCtrl()) parent->NotifyHighlightedForClear(_data->cellMechanics(), isHighlighted);
}

bool TileCell::CellMechanicsAllowDiscard() const {
    if (!_data) return true;
    for (const auto& [type, value] : _data->cellMechanics().mechanicValues()) {
        if (value->value > 0 && value->HasComponent<PreventDiscardMechanicComponent>()) return false;
    }
    return true;
}

bool TileCell::Discardable() const {
    if (IsLocked() || !CellMechanicsAllowDiscard()) return false;
    const Tile* tile = Item();
    return !tile || tile->Discardable();
}

// Gives the same answer as Discardable but also refreshes the display, even when the discard is
// refused. It discards nothing itself: a locked cell is redrawn and returns false.
bool TileCell::TryDiscardCell() {
    const bool locked = IsLocked();
    const bool cellAllows = CellMechanicsAllowDiscard();
    const Tile* tile = Item();
    const bool tileAllows = !tile || tile->TryDiscardTile();
    RefreshDisplay();
    return !locked && cellAllows && tileAllows;
}

void TileCell::OnCellDiscarded() {
    if (Tile* tile = Item()) tile->OnTileDiscarded();
}

bool TileCell::Playable(bool movingIsUnplayable) const {
    const Tile* tile = Item();
    if (!tile || !HasLetterData()) return false;
    // With movingIsUnplayable false, a falling tile can still be traced.
    if (movingIsUnplayable && tile->Falling()) return false;
    // Tracing is blocked whatever the mechanic's value.
    if (_data) {
        for (const auto& [type, value] : _data->cellMechanics().mechanicValues())
            if (value->HasComponent<PreventPlayableMechanicComponent>()) return false;
    }
    // The tile's mechanics block tracing just as the cell's do. One at value 0 still blocks here,
    // although at 0 a mechanic no longer blocks a discard.
    if (const auto& tileData = tile->TileData()) {
        for (const auto& [type, value] : tileData->tileMechanics().mechanicValues())
            if (value->HasComponent<PreventPlayableMechanicComponent>()) return false;
    }
    return true;
}

bool TileCell::IsCrossClearable() const {
    if (_data && _data->HasMechanicComponent<PreventCrossClearSelectionMechanicComponent>(true, true)) return false;
    const Tile* tile = Item();
    // An empty cell can be cross-cleared; a cell whose tile is still falling cannot.
    if (!tile) return true;
    return !tile->Falling();
}

void TileCell::SetItemPreviewTintActive(bool isActive) {
    if (Tile* tile = Item()) tile->SetPreviewTintActive(isActive);
}

void TileCell::PlayItemClearedEffect(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (Tile* tile = Item()) tile->PlayItemClearedEffect(playedWord);
}

void TileCell::PlayItemDiscardedEffect() {
    if (Tile* tile = Item()) tile->PlayItemDiscardedEffect();
}

bool TileCell::FlyItemToMissionGoal(float zStartOffset) {
    Tile* tile = Item();
    if (!tile) return false;
    const auto* matching = tile->MissionMatchingCtrl();
    if (!matching) return false;
    for (const auto& mission : matching->currentMatchedMissions) {
        // The first letter mission among the matches decides. With another kind of mission
        // followed by two letter missions, the second entry is used, and the third is not tried
        // even if that flight cannot start.
        if (std::dynamic_pointer_cast<LetterMission>(mission)) return tile->FlyToMissionGoal(mission, zStartOffset);
    }
    return false;
}

void TileCell::StartCellSelectionAnimation() {
    if (auto* animation = CellAnimationCtrl()) animation->AnimateSelectionStart();
}

void TileCell::StopCellSelectionAnimation() {
    if (auto* animation = CellAnimationCtrl()) animation->AnimateSelectionStop();
}

}  // namespace lexiburst
