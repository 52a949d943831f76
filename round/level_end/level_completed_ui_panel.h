#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class RectMask2D;
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace lexiburst {

class LevelCompleteStarDisplayCtrl;
class RewardPopupFlowItemCtrl;
class RewardsDisplayCtrl;
class TweenableScrollRectCtrl;

// The won round's summary: level number, best word today, stars, rewards,
// the words found in columns and the moves left; continuing goes on to the
// next level or back to the menu.
class LevelCompletedUIPanel : public UIPanelCtrl {
public:
    static constexpr float ScrollFadeThreshold = 0.01f;

    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> bestWordTodayText;
    engine::Ref<engine::ScrollRect> wordsFoundScrollView;
    engine::Ref<TweenableScrollRectCtrl> tweenableWordsFoundScrollRect;
    std::vector<engine::Ref<engine::Text>> wordsFoundColumns;
    engine::Ref<engine::RectMask2D> wordsFoundRectMask;
    engine::Ref<LevelCompleteStarDisplayCtrl> starDisplay;
    engine::Ref<RewardsDisplayCtrl> rewardsDisplay;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> txtMovesRemaining;
    engine::Ref<RewardPopupFlowItemCtrl> rewardPopupFlowItemCtrl;

    void OnScrollValueChanged(engine::Vector2 value);
    void SetWordsVisuals();
    void ScrollWordsVisuals();
    void PlayCoinStorm();
    void OnLevelCompleteFlowStart() {}
    void OnLevelCompleteFlowEnd() {}
    void OnContinueButtonPressed();

    // The words in play order, laid out as the panel shows them: word i in
    // column i modulo the column count.
    static std::vector<std::string> WordColumns(std::vector<std::shared_ptr<PlayedWordDataModel>> words,
                                                std::size_t columns, bool showScore, bool orderByPoints);

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    void SetWordsFound();
    bool ContentTallerThanViewport() const;
    void EnableMask(bool enabled);
    engine::Routine CoinStormNextFrame();
};

}  // namespace lexiburst
