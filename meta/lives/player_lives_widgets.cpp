/*
 * Draws the lives as a count over the maximum, a row of hearts and a countdown to the next life.
 * The counter, the row and the countdown subscribe to the lives events in OnEnable, let go in
 * OnDisable, and paint their first state in Start. They read the lives through the queries on each
 * update instead of keeping a count of their own.
 */
#include "meta/lives/player_lives_widgets.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_panels.h"
#include "meta/lives/player_lives_queries.h"
#include "foundation/activity/player_activity_state.h"

namespace lexiburst {

void PlayerLivesCtrl::Awake() {
    // Stays hidden until UpdateLives finds an enabled lives record.
    if (engine::SceneObject* object = visuals.Get()) object->SetActive(false);
}

void PlayerLivesCtrl::Start() { UpdateLives(); }

void PlayerLivesCtrl::OnEnable() {
    _livesChanged = PlayerLivesEvents::OnLivesChanged.Add([this] { UpdateLives(); });
    // Only the end of infinite lives changes the counter.
    _infiniteChanged = PlayerLivesEvents::InfiniteLivesActiveChanged.Add([this](bool active) {
        if (!active) UpdateLives();
    });
}

void PlayerLivesCtrl::OnDisable() {
    // The callbacks capture this, so they must not outlive the enabled state of the widget.
    _livesChanged.Reset();
    _infiniteChanged.Reset();
}

void PlayerLivesCtrl::UpdateLives() {
    const auto& config = CurrentPlayerLivesConfig();
    const bool shown = config && config->enabled;
    if (engine::SceneObject* object = visuals.Get()) object->SetActive(shown);
    if (shown) {
        // The count is printed unclamped: 7 lives with a maximum of 5 read "7/5".
        if (engine::Text* text = txtLivesRemaining.Get())
            text->SetText(std::to_string(GetPlayerLivesQry::Execute()) + "/" + std::to_string(config->initialLives));
    }
    // Raised on each update, also when the counter is hidden, so a listener cannot take it as
    // proof that the number changed.
    OnLivesChangedEvent.Raise();
}

void PlayerLivesCtrl::OnAddMoreClicked() {
    if (IsAtMaxLivesQry::Execute() || HasInfiniteLivesQry::Execute()) return;
    ShowPlayerAddLivePanelCmd::Execute();
}

void PlayerLivesHeartCtrl::SetActive(bool filled) {
    if (engine::SceneObject* object = heartFilled.Get()) object->SetActive(filled);
    if (engine::SceneObject* object = heartEmpty.Get()) object->SetActive(!filled);
}

void PlayerLivesBarCtrl::Start() {
    // With lives off the row stays empty, and UpdateHearts then has nothing to loop over.
    if (!PlayerLivesEnabled()) return;
    engine::SceneObject* parent = Container.Get();
    const int count = GetMaxLivesQry::Execute();
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* item = engine::Instantiate(ItemPrefab, parent);
        if (!item) continue;
        if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->SetPivot({0.5f, 0.5f});
        // An item without a heart component still takes a slot, which UpdateHearts skips; the
        // hearts after it keep their positions.
        _hearts.emplace_back(item->GetComponent<PlayerLivesHeartCtrl>());
    }
    UpdateHearts();
}

void PlayerLivesBarCtrl::OnEnable() {
    _livesChanged = PlayerLivesEvents::OnLivesChanged.Add([this] { UpdateHearts(); });
}

void PlayerLivesBarCtrl::OnDisable() { _livesChanged.Reset(); }

void PlayerLivesBarCtrl::UpdateHearts() {
    const int lives = GetPlayerLivesQry::Execute();
    for (std::size_t i = 0; i < _hearts.size(); ++i) {
        // Indexes start at 0, so 3 lives fill hearts 0, 1 and 2. An unset count of -1 fills none,
        // and a count beyond the row fills them all.
        if (PlayerLivesHeartCtrl* heart = _hearts[i].Get()) heart->SetActive(static_cast<int>(i) < lives);
    }
}

std::string PlayerLivesCountdownCtrl::Format(int seconds) {
    seconds = std::max(0, seconds);
    char text[32];
    // Minutes are not carried into hours: 125 gives "02:05" and 3600 gives "60:00". Negative input
    // was raised to 0 above, and the buffer has room for the minutes of the largest int.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void PlayerLivesCountdownCtrl::Start() { Apply(); }

void PlayerLivesCountdownCtrl::OnEnable() {
    _livesChanged = PlayerLivesEvents::OnLivesChanged.Add([this] { Apply(); });
    _tick = PlayerLivesEvents::OnLivesRestoringTimerTick.Add([this](int seconds) { UpdateTimerOnAdEnd(seconds); });
    _infiniteChanged = PlayerLivesEvents::InfiniteLivesActiveChanged.Add([this](bool active) {
        if (!active) {
            // The end of a grant does not simply show the label again: Apply checks whether lives
            // are full first.
            Apply();
            return;
        }
        if (engine::Text* text = txtCountdown.Get()) text->sceneObject()->SetActive(false);
    });
}

void PlayerLivesCountdownCtrl::OnDisable() {
    _livesChanged.Reset();
    _tick.Reset();
    _infiniteChanged.Reset();
}

void PlayerLivesCountdownCtrl::Apply() {
    if (!PlayerLivesEnabled()) return;
    engine::Text* text = txtCountdown.Get();
    if (!text) return;
    if (IsAtMaxLivesQry::Execute()) {
        text->sceneObject()->SetActive(false);
        return;
    }
    text->sceneObject()->SetActive(!HasInfiniteLivesQry::Execute());
    // Fills the label at once from the registered timer, so it does not wait for the next tick.
    // The text is set even while the label is hidden.
    UpdateTimerOnAdEnd(PlayerActivityState::GetTimeRemaining(PlayerLivesConstants::PlayerLivesTimerKey));
}

void PlayerLivesCountdownCtrl::UpdateTimerOnAdEnd(int seconds) { SetCountdownText(Format(seconds)); }

void PlayerLivesCountdownCtrl::SetCountdownText(const std::string& text) {
    if (engine::Text* label = txtCountdown.Get()) label->SetText(text);
}

}  // namespace lexiburst
