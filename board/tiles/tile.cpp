/*
 * Binds a pooled letter tile to its cell and its data, and passes what happens to it on to its
 * parts and to the controllers of its mechanics. Awake fills in the parts, Initialize hands them
 * their tile, and OnGet fetches the colour configs again for each reuse. SetCell and SetTileData
 * both join the data to the cell, so either may come first, and OnRelease undoes both. Mechanic
 * handlers can change the tile while it is still walking its mechanics, so those walks run over
 * copies.
 */
#include "board/tiles/tile.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/events/game_events.h"
#include "board/model/board_utils.h"
#include "board/tiles/get_tile_colour_config_qry.h"
#include "board/tiles/tile_board.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_clear_ctrl.h"
#include "board/tiles/tile_colour_visual_ctrl.h"
#include "board/tiles/tile_debug_ctrl.h"
#include "board/tiles/tile_flipper_ctrl.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "board/tiles/tile_hint_ctrl.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "board/tiles/tile_scene_object_pool.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "foundation/hud/hud_element_registry.h"
#include "mechanics/grid_items/grid_item_mechanics_parent_ctrl.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "presentation/effects/tile_shatter_events.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"
#include "presentation/tile_visuals/tile_pop_off_ctrl.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/missions/mission.h"
#include "round/missions/tile_mission_matching_ctrl.h"

namespace lexiburst {

namespace {

// A part that is found nowhere stays null, which is why the methods below check a part before they
// use it.
template <typename T>
void TakeFromObject(engine::Ref<T>& part, engine::SceneObject* object) {
    if (!part && object) part = object->GetComponentInChildren<T>(true);
}

// False both when the mechanic is not on the tile and when its value has run down to 0.
bool HasValueAbove0(const MechanicsContainer& mechanics, MechanicType type) {
    auto value = mechanics.Get(type);
    return value && value->value > 0;
}

// A mechanic that asks to be told must have a controller: a missing one is a
// fault of the tile or cell template.
GridItemMechanicCtrl& RequireController(const GridItemMechanicsParentCtrl* parent, MechanicType type) {
    // A missing parent counts as a missing controller, so both end in the exception.
    GridItemMechanicCtrl* controller = parent ? parent->TryGetController(type) : nullptr;
    if (!controller) {
        throw std::out_of_range("No mechanic controller for mechanic type " +
                                std::to_string(static_cast<int>(type)));
    }
    return *controller;
}

}  // namespace

TileCell* Tile::Cell() const { return _cell.Get(); }

engine::Transform& Tile::DisplayParent() const {
    if (engine::SceneObject* display = displayParent.Get()) return display->transform();
    return sceneObject()->transform();
}

// Several of these getters share their name with the type they return, which hides the type inside
// the class; the lexiburst:: qualifier reaches it again.
lexiburst::TileSelectedAnimationCtrl* Tile::SelectionAnimationCtrl() const { return selectionAnimationCtrl.Get(); }
lexiburst::TileHintCtrl* Tile::TileHintCtrl() const { return tileHintCtrl.Get(); }
lexiburst::TileMoverCtrl* Tile::TileMoverCtrl() const { return tileMoverCtrl.Get(); }
lexiburst::TileClearCtrl* Tile::TileClearCtrl() const { return tileClearCtrl.Get(); }
lexiburst::TileMechanicsParentCtrl* Tile::TileMechanicsCtrl() const { return tileMechanicsCtrl.Get(); }
lexiburst::TileMissionMatchingCtrl* Tile::MissionMatchingCtrl() const { return missionMatchingCtrl.Get(); }
lexiburst::TileHighlightCtrl* Tile::TileHighlightCtrl() const { return tileHighlightCtrl.Get(); }
lexiburst::LetterController* Tile::LetterController() const { return letterController.Get(); }
lexiburst::TileLevelCelebrationCtrl* Tile::TileLevelCelebrationCtrl() const { return tileLevelCelebrationCtrl.Get(); }
lexiburst::TileFlipperCtrl* Tile::TileFlipperCtrl() const { return tileFlipperCtrl.Get(); }
lexiburst::TileColourVisualCtrl* Tile::TileColourVisualCtrl() const { return tileColourVisualCtrl.Get(); }

void Tile::Awake() {
    engine::SceneObject* object = sceneObject();
    TakeFromObject(selectionAnimationCtrl, object);
    TakeFromObject(tileHintCtrl, object);
    TakeFromObject(tileColourVisualCtrl, object);
    TakeFromObject(tileMoverCtrl, object);
    TakeFromObject(tileFlipperCtrl, object);
    TakeFromObject(popOffCtrl, object);
    TakeFromObject(missionMatchingCtrl, object);
    TakeFromObject(tileMechanicsCtrl, object);
    TakeFromObject(tileClearCtrl, object);
    TakeFromObject(tileHighlightCtrl, object);
    TakeFromObject(tileDebugCtrl, object);
    TakeFromObject(tileLevelCelebrationCtrl, object);
    TakeFromObject(letterController, object);
    TakeFromObject(flyItemToHudCtrl, object);
}

void Tile::OnEnable() {
    engine::Ref<Tile> self(this);
    // A tile already in play takes the colours of a newly loaded level config at once instead of
    // waiting for its next OnGet. The handler holds a checked reference because it may be called
    // after the tile is gone.
    subscriptions() += GameEvents::LevelConfigLoaded.Add([self] {
        if (!self) return;
        self->FetchConfigs();
        self->InitialiseFromConfigs();
    });
}

// The letter subscription follows the bound data and not the enabled state, so it is ended here
// and whenever the data is replaced.
void Tile::OnDestroy() { LeaveLetterEvent(); }

// Binding -----------------------------------------------------------------

void Tile::SetCell(TileCell* cell) {
    // A null cell only drops the reference; the data, the mechanics and the display are left as
    // they are.
    _cell = cell;
    if (!cell) return;
    // Covers data that was bound before the cell. SetTileData does the same for a cell that was
    // bound before the data.
    if (_tileData && cell->Data()) _tileData->SetCellData(cell->Data());
    if (auto* mechanics = TileMechanicsCtrl()) mechanics->SetCellAndTile(cell, this);
    RefreshDisplay();
}

void Tile::SetTileData(std::shared_ptr<lexiburst::TileData> tileData) {
    // The old data may live on elsewhere, so its event is left first; otherwise its later changes
    // would still redraw this tile.
    LeaveLetterEvent();
    _tileData = std::move(tileData);
    TileCell* cell = Cell();
    if (_tileData && cell && cell->Data()) _tileData->SetCellData(cell->Data());
    if (auto* mechanics = TileMechanicsCtrl()) mechanics->SetCellAndTile(cell, this);
    // Returns at once for null data, so unbinding does not redraw the letter.
    RefreshDisplay();
    SetHighlightNone();
    if (_tileData) {
        engine::Ref<Tile> self(this);
        _letterModified = _tileData->LetterDataModified.Add([self] {
            if (self) self->OnLetterDataModified();
        });
    }
}

void Tile::LeaveLetterEvent() { _letterModified.Reset(); }

void Tile::OnLetterDataModified() {
    RefreshDisplay();
    // A falling tile is left alone here, because the mover's reports on reaching the position and
    // on completion ask for the flip themselves.
    if (!Falling()) FlipTileToFrontFace();
}

void Tile::SetLetterData(std::optional<LetterData> letterData) {
    // Going through SetTileData also joins the new data to the cell and subscribes to its letter
    // event, which a plain assignment would miss.
    if (!_tileData) SetTileData(std::make_shared<lexiburst::TileData>());
    _tileData->letterData = std::move(letterData);
    RefreshDisplay();
}

void Tile::RefreshDisplay() {
    if (!_tileData) return;
    if (auto* letters = LetterController()) letters->SetLetterData(_tileData->letterData);
    if (auto* mechanics = TileMechanicsCtrl()) mechanics->RefreshDisplay();
    if (auto* matching = MissionMatchingCtrl()) matching->RefreshMissionMatchingState(false);
    if (auto* debug = tileDebugCtrl.Get()) debug->RefreshDisplay();
}

// A tile without a mover counts as at rest.
bool Tile::Falling() const {
    const auto* mover = TileMoverCtrl();
    return mover && mover->Falling();
}

void Tile::SetHighlightNone() {
    if (auto* highlight = TileHighlightCtrl()) highlight->Highlight(WordState::None);
}

// Selection and previews ----------------------------------------------------

void Tile::SelectFirst() {
    if (auto* animation = SelectionAnimationCtrl()) animation->PlaySelectionEffect();
    SetSelected(true);
}

void Tile::SetSelected(bool value) {
    // Stored before the refresh, since the colour part is given this tile in ConfigureParts and
    // can ask it for Selected() while it redraws.
    selected = value;
    if (auto* colors = TileColourVisualCtrl()) colors->RefreshDisplay(false);
}

void Tile::ShowScoreText() {
    if (auto* letters = LetterController()) letters->SetScoreTextsActive(true);
}

void Tile::HideScoreText() {
    if (auto* letters = LetterController()) letters->SetScoreTextsActive(false);
}

void Tile::SetPreviewTintActive(bool isActive) {
    if (auto* colors = TileColourVisualCtrl()) colors->SetPreviewTintActive(isActive);
}

// Discards and traversals ---------------------------------------------------

bool Tile::Discardable() const { return TryDiscardTile(); }

// Only answers the question; nothing is discarded or changed here. A tile without data allows the
// discard.
bool Tile::TryDiscardTile() const { return !_tileData || TryDiscardMechanics(); }

bool Tile::TryDiscardMechanics() const {
    if (!_tileData) return true;
    for (const auto& [type, value] : _tileData->tileMechanics().mechanicValues()) {
        // One blocking mechanic is enough, but only while its value is above 0. With two such
        // mechanics at 0 and 2, the second alone blocks; once it is down to 0 as well, the tile
        // can be discarded.
        if (value->value > 0 && value->HasComponent<PreventDiscardMechanicComponent>()) return false;
    }
    return true;
}

void Tile::OnTileDiscarded() {
    if (!_tileData) return;
    const auto* parent = TileMechanicsCtrl();
    if (!parent) return;
    // Walks a copy, since a handler may change the controller list. It may also unbind the tile's
    // data or use up another mechanic, so both are tested again for each entry.
    const auto entries = parent->mechanicControllers;
    for (const auto& entry : entries) {
        if (!_tileData || !HasValueAbove0(_tileData->tileMechanics(), entry.mechanic)) continue;
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) controller->OnTileDiscarded();
    }
}

void Tile::CellTraversed(Tile* tile) {
    if (!_tileData) return;
    // Copied for the same reason as in OnTileDiscarded. This walk goes over the mechanics in the
    // data and not over the controllers, so a mechanic that asks for traversals but has no
    // controller throws here, where the discard would pass it over.
    const auto values = _tileData->tileMechanics().mechanicValues();
    for (const auto& [type, value] : values) {
        if (value->value <= 0 || !value->HasComponent<TileTraversedEventMechanicComponent>()) continue;
        RequireController(TileMechanicsCtrl(), type).OnCellTraversed(tile);
    }
}

void Tile::OnHighlightedForClear(bool isHighlighted) {
    if (!_tileData) return;
    if (auto* parent = TileMechanicsCtrl()) parent->NotifyHighlightedForClear(_tileData->tileMechanics(), isHighlighted);
}

bool Tile::TileIsPartOfWord(const std::shared_ptr<PlayedWordDataModel>& playedWord) const {
    const TileCell* cell = Cell();
    if (!playedWord || !cell) return false;
    // Compares positions, not tiles: for a path through row 2, column 3, whichever tile is now in
    // that cell is part of the word. Ask before the tile leaves its cell, as without one the
    // answer is false.
    return BoardUtils::ContainsPosition(playedWord->wordPath, cell->Row, cell->Column);
}

// Showing a clear or a discard ----------------------------------------------

void Tile::PlayItemClearedEffect(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    // Without the colour configs the shatter still plays, in white.
    engine::Color color = engine::Color::white();
    // The two colours do not stand in for each other: a tile of the word without an input colour
    // config stays white even when the tile colours are there.
    if (TileIsPartOfWord(playedWord)) {
        if (_inputColourConfig) color = _inputColourConfig->correctColor.Color();
    } else if (_tileColourConfig && _tileColourConfig->defaultTileVisuals) {
        color = _tileColourConfig->defaultTileVisuals->tileColour.Color();
    }
    TileShatterEvents::RaiseTileShattered(TileShatterSpawnData{transform().position(), color});
}

void Tile::PlayItemDiscardedEffect() {
    if (auto* popOff = popOffCtrl.Get()) popOff->PopOff();
}

// Returns true only once the flight has been started. The checks all come before the first change,
// so after false the highlight and the pending flag are as they were, and the caller can show the
// clear in another way.
bool Tile::FlyToMissionGoal(const std::shared_ptr<Mission>& mission, float zStartOffset) {
    FlyItemToHudCtrl* fly = flyItemToHudCtrl.Get();
    if (!fly || !mission) return false;
    engine::Transform* target = nullptr;
    if (!HudElementRegistry::TryGetElement(mission->MissionTileUiGuid, target)) return false;
    SetHighlightNone();
    fly->Fly(target, zStartOffset, nullptr);
    // OnRelease resets this flag, so it does not carry over to the tile's next use.
    if (auto* clear = TileClearCtrl()) clear->ClearPending = true;
    return true;
}

// Told by the tile mover ----------------------------------------------------

void Tile::RelayToMechanics(void (GridItemMechanicCtrl::*handler)()) {
    // Uses the same copy and repeated test as OnTileDiscarded. If a handler releases the tile, its
    // data is gone and the remaining controllers are not told. With mechanics at values 1, 0 and
    // 3, the first and third controllers are called.
    const auto* parent = TileMechanicsCtrl();
    if (!parent) return;
    const auto entries = parent->mechanicControllers;
    for (const auto& entry : entries) {
        if (!_tileData || !HasValueAbove0(_tileData->tileMechanics(), entry.mechanic)) continue;
        if (GridItemMechanicCtrl* controller = entry.controller.Get()) (controller->*handler)();
    }
}

void Tile::TileMoveStarted() {
    if (!_tileData) return;
    RelayToMechanics(&GridItemMechanicCtrl::OnTileMovementStarted);
}

// Tells the mechanics first, then turns the tile up, and last looks for a mechanic that clears the
// tile at this row. The clear comes last because it can take the tile out of play.
void Tile::TileMovementPositionReached() {
    if (!_tileData) return;
    RelayToMechanics(&GridItemMechanicCtrl::OnTileMovementPositionReached);
    FlipTileToFrontFace();
    // A handler may have released the tile, which leaves it without data.
    if (!_tileData) return;

    // A tile that must clear once it is down to its row clears on landing.
    const auto values = _tileData->tileMechanics().mechanicValues();
    // The three components tested below must sit on the same mechanic; two mechanics that have
    // them only between them do not clear the tile.
    for (const auto& [type, value] : values) {
        const auto* belowRow = value->GetComponent<TileFallsBelowRowEventMechanicComponent>();
        if (!belowRow || !value->HasComponent<TileMovementPositionReachedEventMechanicComponent>()) continue;
        const auto cellData = _tileData ? _tileData->cellData() : nullptr;
        // The row itself counts: with a limit of 5, a tile in row 4 is passed over, while one in
        // row 5 or 6 goes on to the next test.
        if (!cellData || cellData->row < belowRow->row) continue;
        if (!value->HasComponent<ClearTileBelowRowMechanicComponent>()) continue;
        const auto* clear = TileClearCtrl();
        if (!clear || !clear->Clearable(value.get())) continue;
        TileCell* cell = Cell();
        if (!cell) continue;
        // Stopped before the clear, because ClearCell may send the tile back to the pool while its
        // move is still under way.
        if (auto* mover = TileMoverCtrl()) mover->StopMove();
        // One clear is enough: the cell empties and the tile leaves it.
        if (ITileBoard* board = TileBoard::Current()) board->ClearCell(cell->Row, cell->Column);
        return;
    }
}

void Tile::TileMovementCompleted() {
    if (!_tileData) return;
    RelayToMechanics(&GridItemMechanicCtrl::OnTileMovementCompleted);
    // Asked for again because the request made on reaching the position has no effect while the
    // board is not yet revealed.
    FlipTileToFrontFace();
}

// Faces ---------------------------------------------------------------------

void Tile::SetTileToBackFace() {
    if (auto* flipper = TileFlipperCtrl()) flipper->SetTileToBackFace();
}

void Tile::SetTileToFrontFace() {
    if (auto* flipper = TileFlipperCtrl()) flipper->SetTileToFrontFace();
}

// Unlike SetTileToFrontFace, this can leave the face as it is: it needs a cell, something to show
// in it, and an installed board that has been revealed.
void Tile::FlipTileToFrontFace() {
    auto* flipper = TileFlipperCtrl();
    const TileCell* cell = Cell();
    if (!flipper || !cell) return;
    // A cell that prevents letters shows its front too: the prevention is
    // what the player must see.
    const bool showsSomething = (cell->Data() && cell->Data()->HasLetterPrevention()) || cell->HasLetterData();
    const ITileBoard* board = TileBoard::Current();
    if (showsSomething && board && board->BoardRevealed()) flipper->FlipTileToFrontFace();
}

void Tile::FlipTileToBackFace() {
    if (auto* flipper = TileFlipperCtrl()) flipper->FlipTileToBackFace();
}

// Pool operations -----------------------------------------------------------

void Tile::FetchConfigs() {
    // Either colour config may be null after this, so code that reads them must check.
    _tileColourConfig = GetTileColourConfigQry::Execute();
    auto wordGameConfig = GetWordGameConfigQry::Execute();
    _inputColourConfig = wordGameConfig ? wordGameConfig->inputColourConfig : nullptr;
}

void Tile::ConfigureParts() {
    // A new part derived from TileComponent must be added here to be given its tile. The mechanics
    // parent is not in the list; it receives the tile together with the cell through
    // SetCellAndTile.
    const std::vector<TileComponent*> parts{
        selectionAnimationCtrl.Get(), tileHintCtrl.Get(),     tileColourVisualCtrl.Get(),
        tileMoverCtrl.Get(),          tileFlipperCtrl.Get(),  popOffCtrl.Get(),
        missionMatchingCtrl.Get(),    tileClearCtrl.Get(),    tileHighlightCtrl.Get(),
        tileDebugCtrl.Get(),          tileLevelCelebrationCtrl.Get(),
    };
    for (TileComponent* part : parts) {
        if (part) part->Configure(this);
    }
}

void Tile::InitialiseFromConfigs() {
    // Without default tile visuals the mesh keeps the colour it had, but the highlight is still
    // set up.
    if (_tileColourConfig && _tileColourConfig->defaultTileVisuals) {
        if (auto* colors = TileColourVisualCtrl())
            colors->InitMeshColor(_tileColourConfig->defaultTileVisuals->tileColour.Color());
    }
    if (auto* highlight = TileHighlightCtrl()) highlight->InitialiseFromConfigs();
}

// The order matters: the configs must be fetched and the parts must know their tile before
// InitialiseFromConfigs calls on them.
void Tile::Initialize(std::weak_ptr<SceneObjectPool<Tile>> pool) {
    _pool = std::move(pool);
    FetchConfigs();
    ConfigureParts();
    InitialiseFromConfigs();
}

void Tile::OnGet() {
    // The configs may have changed while the tile lay in the pool. The parts still have the tile
    // they were given in Initialize, so they are not configured again.
    FetchConfigs();
    InitialiseFromConfigs();
}

void Tile::OnRelease() {
    // The cell goes before the data, so that SetTileData finds no cell and hands the mechanics
    // parent a null one. In the other order the mechanics would be left with the old cell.
    SetCell(nullptr);
    SetTileData(nullptr);
    SetSelected(false);
    SetHighlightNone();
    if (auto* clear = TileClearCtrl()) {
        // Flags, matched missions and scales belong to one use of the tile; left in place they
        // would show up on the next tile taken from the pool.
        clear->ClearCalculating = false;
        clear->ClearPending = false;
    }
    if (auto* matching = MissionMatchingCtrl()) matching->ClearMatchedMissions();
    // When displayParent is unset, this line and the next reach the same transform, which does no
    // harm.
    transform().localScale = engine::Vector3::one();
    DisplayParent().localScale = engine::Vector3::one();
}

void Tile::Release() {
    // The lock keeps the pool alive until the call on it has returned.
    if (auto pool = _pool.lock()) {
        pool->Release(this);
        return;
    }
    engine::Destroy(sceneObject());
}

}  // namespace lexiburst
