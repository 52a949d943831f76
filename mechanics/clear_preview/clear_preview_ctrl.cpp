/*
 * Shows which cells a played word would clear. The word's letter count picks the look, its path
 * and extra cleared cells are filtered, and the remaining cells are highlighted and passed as a
 * grid to the outline renderer. Each new preview first removes the last one, so the changes made
 * to a cell are undone before others are added. The grid is sized when the board's cells are
 * instantiated; until then no cell has a slot and none is highlighted.
 */
#include "mechanics/clear_preview/clear_preview_ctrl.h"

#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/model/tile_cell_data.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "mechanics/clear_preview/cell_highlight_ctrl.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "mechanics/model/mechanic_components.h"
#include "round/config/get_word_game_config_qry.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

namespace {

// Letters, not bytes: a word may hold letters outside ASCII.
int LetterCount(const std::string& word) {
    int letters = 0;
    // UTF-8 continuation bytes have the bit form 10xxxxxx and are skipped: a letter stored as 0xC3
    // 0xA9 counts once, for its first byte.
    for (const unsigned char c : word)
        if ((c & 0xC0) != 0x80) ++letters;
    return letters;
}

template <typename T>
bool Has(const TileCellData& cell) {
    return cell.HasMechanicComponent<T>(true, true);
}

engine::SceneObject* DisplayOf(TileCell& cell) {
    engine::SceneObject* display = cell.DisplayParent();
    return display ? display : cell.sceneObject();
}

void MoveAlongZ(TileCell& cell, float by) {
    engine::Transform& transform = DisplayOf(cell)->transform();
    engine::Vector3 position = transform.localPosition;
    // A relative shift, so each move needs its opposite later to bring the cell back to its depth.
    position.z += by;
    transform.localPosition = position;
}

float Sign(bool on) { return on ? 1.0f : -1.0f; }

}  // namespace

const ClearPreviewCtrl::ShaderIds& ClearPreviewCtrl::ShaderPropertyIds() {
    // The names are resolved on the first call, and later calls reuse the ids.
    static const ShaderIds ids{engine::Shader::PropertyToID("_MainTex"),
                               engine::Shader::PropertyToID("_GradientTex"),
                               engine::Shader::PropertyToID("_GradientIntensity"),
                               engine::Shader::PropertyToID("_ScrollSpeed"),
                               engine::Shader::PropertyToID("_TileAmount"),
                               engine::Shader::PropertyToID("_FlipScreenAxis"),
                               engine::Shader::PropertyToID("_FlipScrollDirection")};
    return ids;
}

void ClearPreviewCtrl::OnEnable() {
    const auto config = GetWordGameConfigQry::Execute();
    if (config && config->tileClearPreviewConfig) {
        _config = config->tileClearPreviewConfig;
    } else {
        // Without a configured record the preview runs on the model's defaults, switched on
        // explicitly.
        _config = std::make_shared<TileClearPreviewConfigDataModel>();
        _config->enabled = true;
    }
    // The handler captures a reference rather than this, so an event that comes after the
    // controller is destroyed does nothing.
    engine::Ref<ClearPreviewCtrl> self(this);
    subscriptions() += GameEvents::BoardCellsInstantiated.Add([self] {
        if (self) self->OnBoardCellsInstantiated();
    });
}

void ClearPreviewCtrl::OnBoardCellsInstantiated() {
    BoardManager* board = BoardManager::Instance();
    _board = board;
    _rows = board ? board->Rows() : 0;
    _columns = board ? board->Columns() : 0;
    // Replaces the references to a former board's cells. Sizes are held at 0 or above, because a
    // negative one would turn into a huge count in the cast.
    _gridCells.assign(static_cast<std::size_t>(std::max(_rows, 0)),
                      std::vector<engine::Ref<TileCell>>(static_cast<std::size_t>(std::max(_columns, 0))));
    _gridAllocated = true;
}

const std::shared_ptr<ClearPreviewVisualData>& ClearPreviewCtrl::GetVisualDataForWordLength(int wordLength) const {
    // The limit itself belongs to the second look: with a required length of 6, five letters take
    // L1 and six take L2.
    return wordLength < _config->previewLevel2RequiredWordLength ? visualDataL1 : visualDataL2;
}

bool ClearPreviewCtrl::IsValidPreviewCell(const TileCellData* cell) {
    if (!cell) return false;
    // Forcing is tested before preventing, so a cell with both components is previewed, even when
    // it holds no data.
    if (Has<ForceClearPreviewMechanicComponent>(*cell)) return true;
    if (Has<PreventClearPreviewMechanicComponent>(*cell)) return false;
    return cell->HasData();
}

bool ClearPreviewCtrl::IsValidCellToTint(const TileCellData* cell) {
    if (!cell) return false;
    // Here preventing comes first: a cell with both components is previewed but not tinted.
    if (Has<PreventClearPreviewTintingMechanicComponent>(*cell)) return false;
    if (Has<ForceClearPreviewMechanicComponent>(*cell)) return true;
    return cell->HasData();
}

bool ClearPreviewCtrl::IsValidCellToShowScore(const TileCellData* cell) {
    if (!cell) return false;
    if (Has<PreventClearScoreMechanicComponent>(*cell)) return false;
    return cell->HasData();
}

std::optional<std::vector<TileCell*>> ClearPreviewCtrl::GetCellsToHighlight(
    const PlayedWordDataModel& playedWord) const {
    // No value differs from an empty list: it makes ShowPreview stop after removing the old
    // preview, without asking the outline to draw.
    if (LetterCount(playedWord.word) < _config->previewLevel1RequiredWordLength) return std::nullopt;
    std::vector<TileCell*> cells;
    // Prefers the board remembered when its cells were instantiated, and falls back on the current
    // instance.
    const BoardManager* board = _board ? _board.Get() : BoardManager::Instance();
    const auto add = [&](const TileCellDataList& list) {
        for (const auto& data : list) {
            if (!IsValidPreviewCell(data.get())) continue;
            if (TileCell* cell = board ? board->GetCell(data->row, data->column) : nullptr) cells.push_back(cell);
        }
    };
    add(playedWord.wordPath);
    if (!playedWord.extraClearedCells.empty()) add(playedWord.extraClearedCells);
    return cells;
}

void ClearPreviewCtrl::ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!_config->enabled || !playedWord) return;
    const auto& look = GetVisualDataForWordLength(LetterCount(playedWord->word));
    ApplyLook(look.get());
    const auto cells = GetCellsToHighlight(*playedWord);
    // Read before the call below replaces the list; afterwards nothing would tell whether an
    // earlier preview was taken away.
    const bool wasShown = !_highlightedCells.empty();
    ShowPreview(cells ? &*cells : nullptr);
    if (!_highlightedCells.empty()) {
        engine::Log::Info("[ClearPreview] \"" + playedWord->word + "\" previews " +
                          std::to_string(_highlightedCells.size()) + " cells in the look " +
                          (look ? look->visualID : std::string("(none)")));
    } else if (wasShown) {
        engine::Log::Info("[ClearPreview] Preview removed");
    }
}

void ClearPreviewCtrl::ApplyLook(const ClearPreviewVisualData* look) {
    GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get();
    // With no outline, material or look, the outline's settings stay as they are.
    if (!outline || !outline->RuntimeMaterial() || !look) return;
    engine::Material& material = *outline->RuntimeMaterial();
    const ShaderIds& ids = ShaderPropertyIds();
    material.SetTexture("_MainTex", look->MaskTexture());
    material.SetTexture("_GradientTex", look->GradientTexture());
    material.SetFloat(ids.gradientIntensity, look->gradientIntensity);
    material.SetFloat(ids.scrollSpeed, look->scrollSpeed);
    material.SetFloat(ids.tileAmount, look->tileAmount);
    material.SetFloat(ids.flipScreenAxis, Sign(look->flipScreenAxis));
    material.SetFloat(ids.flipScrollDirection, Sign(look->flipScrollDirection));
}

engine::Ref<TileCell>* ClearPreviewCtrl::Slot(const TileCell& cell) {
    // The bounds are checked while the indices are still signed, since the casts below would turn
    // -1 into a huge index.
    if (!_gridAllocated || cell.Row < 0 || cell.Column < 0 || cell.Row >= _rows || cell.Column >= _columns)
        return nullptr;
    return &_gridCells[static_cast<std::size_t>(cell.Row)][static_cast<std::size_t>(cell.Column)];
}

void ClearPreviewCtrl::ShowPreview(const std::vector<TileCell*>* cells) {
    RemovePreview();
    // The renderer gets the whole grid, so a reference left from the last preview would be
    // outlined again.
    for (auto& row : _gridCells)
        for (auto& slot : row) slot = nullptr;
    if (!cells) return;
    for (TileCell* cell : *cells) {
        if (!cell) continue;
        engine::Ref<TileCell>* slot = Slot(*cell);
        // Without the board's grid, or off it, there is nowhere to outline it.
        if (!slot) continue;
        *slot = cell;
        Highlight(*cell);
    }
    // Called once after the loop, when the grid holds the complete set and edges between
    // neighbouring cells can be told from outer ones.
    if (GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get()) outline->ShowEdges(_gridAllocated ? &_gridCells : nullptr);
}

void ClearPreviewCtrl::Highlight(TileCell& cell) {
    if (_config->useUnderlayTinting) {
        if (CellHighlightCtrl* highlight = cell.CellHighlightCtrl()) highlight->SetHighlight(true);
    }
    cell.OnHighlightedForClear(true);
    if (Tile* tile = cell.Item()) {
        const TileCellData* data = cell.Data().get();
        if (_config->useOverlayTinting && IsValidCellToTint(data)) tile->SetPreviewTintActive(true);
        if (IsValidCellToShowScore(data)) tile->ShowScoreText();
        tile->OnHighlightedForClear(true);
    }
    // One entry for each call, so a cell listed twice is also undone twice and its depth shifts
    // cancel out.
    _highlightedCells.emplace_back(&cell);
    // Unhighlight adds the same field back, so cellZPromotion must not change while a preview is
    // shown.
    MoveAlongZ(cell, -cellZPromotion);
}

void ClearPreviewCtrl::Unhighlight(TileCell& cell) {
    MoveAlongZ(cell, cellZPromotion);
    // Switched off whatever the config says, so a tint does not depend on the setting to be
    // removed.
    if (CellHighlightCtrl* highlight = cell.CellHighlightCtrl()) highlight->SetHighlight(false);
    cell.OnHighlightedForClear(false);
    if (Tile* tile = cell.Item()) {
        tile->SetPreviewTintActive(false);
        tile->HideScoreText();
        tile->OnHighlightedForClear(false);
    }
}

void ClearPreviewCtrl::HidePreview() {
    // Lets repeated calls without a preview pass without a log entry.
    const bool wasShown = !_highlightedCells.empty();
    RemovePreview();
    if (wasShown) engine::Log::Info("[ClearPreview] Preview removed");
}

void ClearPreviewCtrl::RemovePreview() {
    // Cells destroyed while previewed are gone from the board: nothing to undo.
    for (const auto& ref : _highlightedCells)
        if (TileCell* cell = ref.Get()) Unhighlight(*cell);
    // Without this, a second removal would shift the same cells in depth again.
    _highlightedCells.clear();
    if (GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get()) outline->HideEdges();
}

}  // namespace lexiburst
