#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/tiles/cell_component.h"
#include "engine/media/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

// Cheers a good word on the cells of its path as they clear.
class CellThumbsUpCtrl : public CellComponent {
public:
    static inline const int IdleOffStateHash = engine::Animator::StringToHash("ThumbsUp_IdleOff");
    static inline const int TriggerStateHash = engine::Animator::StringToHash("ThumbsUp_Trigger");
    static constexpr float CrossFadeDuration = 0.0f;
    static constexpr int AnyLayer = -1;

    engine::Ref<engine::SceneObject> thumbsUp;
    engine::Ref<engine::Animator> animator;  // nothing plays without it
    // Read when the part is enabled and on HandleConfig.
    std::shared_ptr<WordGameConfigDataModel> wordGameConfig;

    // Cheers when the word is on record enough, this cell is on its path and
    // its score reaches the configured percentile of the level's scores.
    // playedWord may be nullptr.
    virtual void OnTileCleared(const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void HandleConfig();
    bool IsInWordPath(const TileCellDataList& wordPath) const;
    void PlayAnimation(int stateHash, float normalizedTimeOffset);

protected:
    void OnEnable() override { HandleConfig(); }
};

}  // namespace lexiburst
