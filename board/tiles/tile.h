#pragma once

#include <memory>
#include <optional>

#include "board/model/letter_data.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_data.h"
#include "board/tiles/input_colour_config_data_model.h"
#include "board/tiles/tile_colour_config_data_model.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/poolable.h"

namespace lexiburst {

class FlyItemToHudCtrl;
class GridItemMechanicCtrl;
class LetterController;
class Mission;
class TileCell;
class TileClearCtrl;
class TileColourVisualCtrl;
class TileDebugCtrl;
class TileFlipperCtrl;
class TileHighlightCtrl;
class TileHintCtrl;
class TileLevelCelebrationCtrl;
class TileMechanicsParentCtrl;
class TileMissionMatchingCtrl;
class TileMoverCtrl;
class TilePopOffCtrl;
class TileSelectedAnimationCtrl;

// One letter tile on screen. It binds its TileData, carries its parts and
// relays what happens to it (moves, discards, traversals) to the mechanics
// on it. Tiles come from the tile pool and go back to it.
//
// The parts are set when the tile's template is built; any left unset is
// taken from the tile's object or its children when it wakes.
class Tile : public engine::Behaviour, public IPoolable<Tile> {
public:
    engine::Ref<lexiburst::TileSelectedAnimationCtrl> selectionAnimationCtrl;  // may be absent
    engine::Ref<lexiburst::TileHintCtrl> tileHintCtrl;
    engine::Ref<lexiburst::TileColourVisualCtrl> tileColourVisualCtrl;
    engine::Ref<lexiburst::TileMoverCtrl> tileMoverCtrl;
    engine::Ref<lexiburst::TileFlipperCtrl> tileFlipperCtrl;  // may be absent
    engine::Ref<lexiburst::TilePopOffCtrl> popOffCtrl;        // may be absent
    engine::Ref<lexiburst::TileMissionMatchingCtrl> missionMatchingCtrl;
    engine::Ref<lexiburst::TileMechanicsParentCtrl> tileMechanicsCtrl;
    engine::Ref<lexiburst::TileClearCtrl> tileClearCtrl;
    engine::Ref<lexiburst::TileHighlightCtrl> tileHighlightCtrl;
    engine::Ref<lexiburst::TileDebugCtrl> tileDebugCtrl;
    engine::Ref<lexiburst::TileLevelCelebrationCtrl> tileLevelCelebrationCtrl;
    engine::Ref<lexiburst::LetterController> letterController;
    engine::Ref<lexiburst::FlyItemToHudCtrl> flyItemToHudCtrl;  // may be absent
    // What moves during a fall and is flipped and scaled; the tile object
    // itself stays at its cell. The tile's own object when unset.
    engine::Ref<engine::SceneObject> displayParent;

    bool Selected() const { return selected; }
    TileCell* Cell() const;
    const std::shared_ptr<lexiburst::TileData>& TileData() const { return _tileData; }
    engine::Transform& DisplayParent() const;
    lexiburst::TileSelectedAnimationCtrl* SelectionAnimationCtrl() const;
    lexiburst::TileHintCtrl* TileHintCtrl() const;
    lexiburst::TileMoverCtrl* TileMoverCtrl() const;
    lexiburst::TileClearCtrl* TileClearCtrl() const;
    lexiburst::TileMechanicsParentCtrl* TileMechanicsCtrl() const;
    lexiburst::TileMissionMatchingCtrl* MissionMatchingCtrl() const;
    lexiburst::TileHighlightCtrl* TileHighlightCtrl() const;
    lexiburst::LetterController* LetterController() const;
    lexiburst::TileLevelCelebrationCtrl* TileLevelCelebrationCtrl() const;
    lexiburst::TileFlipperCtrl* TileFlipperCtrl() const;
    lexiburst::TileColourVisualCtrl* TileColourVisualCtrl() const;

    // Binding.
    void SetCell(TileCell* cell);
    void SetTileData(std::shared_ptr<lexiburst::TileData> tileData);
    void SetLetterData(std::optional<LetterData> letterData);
    void RefreshDisplay();

    // Selection and previews.
    void SelectFirst();
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    void SetSelected(bool value);
    void ShowScoreText();
    void HideScoreText();
    void SetPreviewTintActive(bool isActive);

    // Discards and traversals.
    bool Discardable() const;
    bool TryDiscardTile() const;
    bool TryDiscardMechanics() const;
    void OnTileDiscarded();
    void CellTraversed(Tile* tile);
    // The clear preview marked or unmarked the tile for clearing.
    void OnHighlightedForClear(bool isHighlighted);
    bool TileIsPartOfWord(const std::shared_ptr<PlayedWordDataModel>& playedWord) const;

    // Showing a clear or a discard.
    void PlayItemClearedEffect(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void PlayItemDiscardedEffect();
    bool FlyToMissionGoal(const std::shared_ptr<Mission>& mission, float zStartOffset);

    // Told by the tile mover.
    void TileMoveStarted();
    void TileMovementPositionReached();
    void TileMovementCompleted();

    // Faces.
    void SetTileToBackFace();
    void SetTileToFrontFace();
    void FlipTileToFrontFace();
    void FlipTileToBackFace();

    // Pool operations.
    std::weak_ptr<SceneObjectPool<Tile>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<Tile>> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<SceneObjectPool<Tile>> pool) override;
    void OnGet() override;
    void OnRelease() override;
    void OnInstanceDestroy() override {}
    // Hands the tile back to its pool; a tile whose pool is gone (or that
    // never had one) is destroyed, so it is never left half in play.
    void Release() override;

    // Whether the mover reports a fall under way.
    bool Falling() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FetchConfigs();
    void InitialiseFromConfigs();
    void ConfigureParts();
    void LeaveLetterEvent();
    void OnLetterDataModified();
    void SetHighlightNone();
    // Tells each controller whose mechanic has a value above 0 on the tile,
    // in the order of the mechanics parent's list.
    void RelayToMechanics(void (GridItemMechanicCtrl::*handler)());

    engine::Ref<TileCell> _cell;
    std::shared_ptr<lexiburst::TileData> _tileData;
    engine::Subscription _letterModified;
    bool selected = false;
    std::shared_ptr<TileColourConfigDataModel> _tileColourConfig;
    std::shared_ptr<InputColourConfigDataModel> _inputColourConfig;
    std::weak_ptr<SceneObjectPool<Tile>> _pool;
};

}  // namespace lexiburst
