/*
 * Plays the cheer on a clearing cell when the config is enabled, the cell lies on the word's path,
 * enough words are on record and the word scores well against them. The config is fetched ahead
 * and kept, so a clear only reads it.
 */
#include "board/tiles/cell_thumbs_up_ctrl.h"

#include "board/model/board_utils.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile_cell.h"
#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

void CellThumbsUpCtrl::HandleConfig() { wordGameConfig = GetWordGameConfigQry::Execute(); }

bool CellThumbsUpCtrl::IsInWordPath(const TileCellDataList& wordPath) const {
    const TileCell* owner = cell();
    return owner && BoardUtils::ContainsPosition(wordPath, owner->Row, owner->Column);
}

void CellThumbsUpCtrl::OnTileCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!wordGameConfig || !wordGameConfig->thumbsUpConfig || !playedWord || !wordGameConfig->enabled) return;
    if (!IsInWordPath(playedWord->wordPath)) return;
    const ThumbsUpConfigDataModel& config = *wordGameConfig->thumbsUpConfig;
    // The word being cleared may not be on record yet, hence the one less.
    const auto recorded = static_cast<long long>(LevelScoreState::AllPlayedWordScores().size());
    // With 5 words required, 4 on record are enough. The signed type lets a setting of 0 become -1
    // instead of wrapping to a huge count.
    if (recorded < static_cast<long long>(config.wordsToFindBeforeCanTrigger) - 1) return;
    // A score equal to the percentile still cheers.
    if (LevelScoreState::GetWordScoreForPercentile(config.scorePercentileTrigger) >
        static_cast<float>(playedWord->wordScore))
        return;
    PlayAnimation(TriggerStateHash, 0.0f);
}

void CellThumbsUpCtrl::PlayAnimation(int stateHash, float normalizedTimeOffset) {
    if (engine::Animator* cheer = animator.Get())
        cheer->CrossFade(stateHash, CrossFadeDuration, AnyLayer, normalizedTimeOffset);
}

}  // namespace lexiburst
