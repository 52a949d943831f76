/*
 * Drives the rating panel from showing to submission. ConfigureFromData resets the choice and
 * wires the stars, onShow starts the opening animation, and a tap stops it and fixes the rating.
 * Submitting writes to the rate-us save, may ask for the system review, and pops the panel. Star
 * indices count from zero, ratings from one.
 */
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/config/game_settings_config_state.h"
#include "meta/progress/rate_us/rate_us_progression_service.h"
#include "meta/progress/rate_us/rate_us_star_button_ctrl.h"
#include "meta/progress/rate_us/show_rate_us_system_prompt_cmd.h"
#include "round/level/level_state.h"

namespace lexiburst {

namespace {

std::shared_ptr<RateUsConfigDataModel> Config() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->rateUsConfig : nullptr;
}

}  // namespace

// Gives null for an index out of range as well as for an unset reference, so callers test a single
// result.
RateUsStarButtonCtrl* RateUsUIPanelCtrl::Star(int index) const {
    if (index < 0 || index >= StarCount()) return nullptr;
    return starCtrls[static_cast<std::size_t>(index)].Get();
}

void RateUsUIPanelCtrl::OnInitialise() {
    // Held for the panel's life: a behaviour's own set is emptied whenever it
    // is disabled, as a hidden panel is.
    if (engine::Button* button = submit.Get()) _submitClicked = button->onClick.Add([this] { OnSubmitButtonPressed(); });
    _shown = onShow.Add([this] { StartStarAnimation(); });
}

void RateUsUIPanelCtrl::ConfigureFromData() {
    // The last _rating is kept, so this flag alone tells whether the present showing has a choice.
    hasSelectedRating = false;
    if (engine::Button* button = submit.Get()) button->interactable = false;
    const auto config = Config();
    // A start outside the stars would hide or play a star that is not there.
    _startRating = std::clamp(config ? config->startingRatingValue : 0, 0, StarCount());
    for (int i = 0; i < StarCount(); ++i) {
        if (RateUsStarButtonCtrl* star = Star(i)) {
            star->Configure([this, rating = i + 1] { SetRating(rating); });
            star->SetVisibility(false);
        }
    }
}

bool RateUsUIPanelCtrl::StarAnimationRunning() const { return !_startAnim.Entry().expired(); }

void RateUsUIPanelCtrl::StartStarAnimation() {
    // Two routines at once would switch the same stars against each other.
    StopStarAnimation();
    for (int i = 0; i < StarCount(); ++i)
        if (RateUsStarButtonCtrl* star = Star(i)) star->SetVisibility(false);
    _startAnim = StartRoutine(StarAnimation());
}

void RateUsUIPanelCtrl::StopStarAnimation() {
    if (StarAnimationRunning()) StopRoutine(_startAnim);
    _startAnim = {};
}

engine::Routine RateUsUIPanelCtrl::StarAnimation() {
    co_await engine::WaitForSeconds{animationStartDelay};
    for (int i = 0; i < StarCount(); ++i) {
        if (RateUsStarButtonCtrl* star = Star(i)) {
            star->SetVisibility(true);
            star->PlayStarAnimation();
        }
        co_await engine::WaitForSeconds{perStarDelay};
    }
    // With every star in the starting rating, nothing has to go out again.
    if (_startRating == StarCount()) co_return;
    // Puts stars out from the right until _startRating remain. With 5 stars and a start of 3, k
    // runs 4, 3, 2 and hides indices 4, 4 and 3, leaving 0 to 2 lit. With a start of 0, k goes
    // down to -1, which hides index 0 and has no star to play.
    for (int k = StarCount() - 1; k >= _startRating - 1; --k) {
        co_await engine::WaitForSeconds{perStarDelay};
        if (RateUsStarButtonCtrl* star = Star(std::min(k + 1, StarCount() - 1))) star->SetVisibility(false);
        if (k >= 0)
            if (RateUsStarButtonCtrl* star = Star(k)) star->PlayStarAnimation();
    }
}

void RateUsUIPanelCtrl::SetRating(int newRating) {
    hasSelectedRating = true;
    if (engine::Button* button = submit.Get()) button->interactable = true;
    // A routine still running would light or hide stars over the player's choice.
    StopStarAnimation();
    _rating = newRating;
    // A rating of 3 lights indices 0, 1 and 2 and puts out the rest.
    for (int i = 0; i < StarCount(); ++i)
        if (RateUsStarButtonCtrl* star = Star(i)) star->SetVisibility(i < newRating);
}

void RateUsUIPanelCtrl::OnSubmitButtonPressed() {
    // The method is public, so the disabled button is not the only guard against submitting
    // without a choice.
    if (!hasSelectedRating) return;
    const auto& save = RateUsProgressionService::ProgressionData();
    save->levelsRated->push_back(LevelState::ActiveLevelIndex);
    save->versionRated = engine::Application::version;
    RateUsProgressionService::ProgressionService().MarkSaveDirty(false);
    const auto config = Config();
    // A rating below the threshold is recorded too, but hasRatedGame stays false, so other
    // configured levels can still ask.
    if (config && _rating >= config->showSystemRatePromptIfStarsGreaterOrEqualTo) {
        save->hasRatedGame = true;
        try {
            ShowRateUsSystemPromptCmd::Execute();
        } catch (const std::exception& error) {
            // The rating is saved; a panel that stayed would hold the level's flow for good.
            engine::Log::Exception(error);
        }
    }
    PopPanel();
}

}  // namespace lexiburst
