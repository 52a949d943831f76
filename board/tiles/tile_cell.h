#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "board/model/tile_data.h"
#include "board/tiles/generic_cell.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

class CellAnimationCtrl;
class CellClearCtrl;
class CellHighlightCtrl;
class CellMechanicsParentCtrl;
class CellMissionMatchingCtrl;
class CellThumbsUpCtrl;
class Tile;

// One cell of the board on screen, holding at most one tile. It carries its
// parts, configures them when its record is set, and answers the board's
// questions from the mechanics on the cell and on its tile.
//
// The parts are set when the cell's template is built; any left unset is
// taken from the cell's own object when it wakes.
class TileCell : public GenericCell<Tile, TileCellData> {
public:
    engine::Ref<lexiburst::CellHighlightCtrl> cellHighlightCtrl;
    engine::Ref<lexiburst::CellAnimationCtrl> cellAnimationCtrl;  // may be absent
    engine::Ref<lexiburst::CellMissionMatchingCtrl> missionMatchingCtrl;
    engine::Ref<lexiburst::CellClearCtrl> cellClearCtrl;
    engine::Ref<lexiburst::CellThumbsUpCtrl> thumbsUpCtrl;  // may be absent
    engine::Ref<lexiburst::CellMechanicsParentCtrl> _cellMechanicsCtrl;
    engine::Ref<engine::SceneObject> displayParent;

    lexiburst::CellHighlightCtrl* CellHighlightCtrl() const;
    lexiburst::CellAnimationCtrl* CellAnimationCtrl() const;
    lexiburst::CellMechanicsParentCtrl* CellMechanicsCtrl() const;
    lexiburst::CellThumbsUpCtrl* ThumbsUpCtrl() const;
    lexiburst::CellMissionMatchingCtrl* MissionMatchingCtrl() const;
    lexiburst::CellClearCtrl* CellClearCtrl() const;
    engine::SceneObject* DisplayParent() const { return displayParent.Get(); }

    bool IsLocked() const { return _data && _data->locked; }
    bool HasTileData() const { return _data && _data->HasData(); }
    bool IsHighlighted() const;
    bool HasLetterData() const { return _data && _data->HasLetterData(); }
    bool BlocksTilesFalling() const { return _data && _data->BlocksFallingTiles(); }
    bool Immobile() const { return _data && _data->Immobile(); }

    void OnDataSet() override;
    void OnItemSet() override;
    // Releases the held tile to its pool; the cell keeps the reference until
    // the caller places no item.
    void DestroyItem() override;

    // The cell's mechanics, then the held tile.
    void RefreshDisplay();
    // Binds tile data to the held tile through the cell's record, stripping
    // the letter when the cell prevents letters. Nothing without a tile.
    void SetTileData(std::shared_ptr<lexiburst::TileData> tileData);

    // A tile moving through this cell passed it.
    void CellTraversed(Tile* tile);
    // The clear preview marked or unmarked the cell for clearing; only its
    // own mechanics hear it, the held tile is told by the preview itself.
    void OnHighlightedForClear(bool isHighlighted);

    bool Discardable() const;
    // Whether a discard may go ahead; changes no mechanic.
    bool TryDiscardCell();
    void OnCellDiscarded();
    bool Playable(bool movingIsUnplayable) const;
    bool IsCrossClearable() const;

    void SetItemPreviewTintActive(bool isActive);
    void PlayItemClearedEffect(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void PlayItemDiscardedEffect();
    // Flies the held tile to the first letter mission it serves; false when
    // it does not fly.
    bool FlyItemToMissionGoal(float zStartOffset);

    void StartCellSelectionAnimation();
    void StopCellSelectionAnimation();

protected:
    void Awake() override;

private:
    bool CellMechanicsAllowDiscard() const;
};

}  // namespace lexiburst
