#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"
#include "mechanics/clear_preview/clear_preview_visual_data.h"
#include "mechanics/clear_preview/tile_clear_preview_config_data_model.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"

namespace lexiburst {

class BoardManager;
class TileCell;
struct TileCellData;

// Shows which cells a move would clear: the cells tinted from underneath,
// their tiles tinted over and showing their scores, all lifted towards the
// camera, their mechanics told, and an outline around the set. It never
// works out itself what a word clears: it previews the traced path and the
// extra cells the board already found for the word, or a set it is given.
class ClearPreviewCtrl : public Singleton<ClearPreviewCtrl> {
public:
    // The shader values of the outline's look.
    struct ShaderIds {
        int mainTex, gradientTex, gradientIntensity, scrollSpeed, tileAmount, flipScreenAxis, flipScrollDirection;
    };
    static const ShaderIds& ShaderPropertyIds();

    // How far a previewed cell moves towards the camera.
    float cellZPromotion = 2.0f;
    engine::Ref<GridOutlineRendererCtrl> outlineRendererCtrl;
    std::shared_ptr<ClearPreviewVisualData> visualDataL1;
    std::shared_ptr<ClearPreviewVisualData> visualDataL2;

    // Previews what a correct traced word clears; nothing while the preview
    // is switched off in the config.
    virtual void ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    // Previews the given cells, whatever the config; none only removes the
    // preview shown.
    virtual void ShowPreview(const std::vector<TileCell*>* cells);
    void ShowCells(const std::vector<TileCell*>& cells) { ShowPreview(&cells); }
    virtual void HidePreview();

    // The path's cells, then the extra cells, that may be previewed; none
    // for a word shorter than the first preview length.
    std::optional<std::vector<TileCell*>> GetCellsToHighlight(const PlayedWordDataModel& playedWord) const;
    const std::shared_ptr<ClearPreviewVisualData>& GetVisualDataForWordLength(int wordLength) const;

    static bool IsValidPreviewCell(const TileCellData* cell);
    static bool IsValidCellToTint(const TileCellData* cell);
    static bool IsValidCellToShowScore(const TileCellData* cell);

    const std::vector<engine::Ref<TileCell>>& HighlightedCells() const { return _highlightedCells; }
    const TileClearPreviewConfigDataModel& Config() const { return *_config; }

protected:
    void OnEnable() override;

private:
    void OnBoardCellsInstantiated();
    void ApplyLook(const ClearPreviewVisualData* look);
    void Highlight(TileCell& cell);
    void Unhighlight(TileCell& cell);
    void RemovePreview();
    // The slot of a cell in the grid, or none outside it.
    engine::Ref<TileCell>* Slot(const TileCell& cell);

    engine::Ref<BoardManager> _board;
    GridOutlineRendererCtrl::CellGrid _gridCells;
    bool _gridAllocated = false;
    std::vector<engine::Ref<TileCell>> _highlightedCells;
    int _rows = 0;
    int _columns = 0;
    std::shared_ptr<TileClearPreviewConfigDataModel> _config = std::make_shared<TileClearPreviewConfigDataModel>();
};

}  // namespace lexiburst
