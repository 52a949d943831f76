/*
 * Keeps scene objects in step with whether infinite lives run. The widgets read the current state
 * through HasInfiniteLivesQry and then follow InfiniteLivesActiveChanged, holding their
 * subscriptions only while enabled. The countdown also repaints its text on each tick of the
 * grant's timer. The enabler reads the state at every enable, the other two in Start.
 */
#include "meta/lives/player_infinite_lives_widgets.h"

#include <cstdio>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "meta/lives/has_infinite_lives_qry.h"
#include "meta/lives/player_lives_constants.h"

namespace lexiburst {

namespace {

void Switch(const std::vector<engine::Ref<engine::SceneObject>>& toEnable,
            const std::vector<engine::Ref<engine::SceneObject>>& toDisable, bool active) {
    // Disabling goes first, so an object in both lists ends in the state that toEnable gives it.
    // References that resolve to nothing are skipped.
    for (const auto& object : toDisable)
        if (auto* o = object.Get()) o->SetActive(!active);
    for (const auto& object : toEnable)
        if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

std::string PlayerInfiniteLivesCountdownCtrl::FormatTimeLeft(int seconds) {
    char text[32];
    // 125 seconds gives 02:05. Minutes do not roll over into hours, so 5400 gives 90:00, and the
    // largest int, 35791394:07, still fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void PlayerInfiniteLivesCountdownCtrl::Start() { Apply(HasInfiniteLivesQry::Execute()); }

void PlayerInfiniteLivesCountdownCtrl::OnEnable() {
    _activeChanged = PlayerLivesEvents::InfiniteLivesActiveChanged.Add([this](bool active) { Apply(active); });
    _tick = PlayerLivesEvents::OnInfiniteLivesTimerTick.Add([this](int seconds) { ShowTimeLeft(seconds); });
}

void PlayerInfiniteLivesCountdownCtrl::OnDisable() {
    _activeChanged.Reset();
    _tick.Reset();
}

void PlayerInfiniteLivesCountdownCtrl::Apply(bool active) {
    if (auto* p = parent.Get()) p->SetActive(active);
    // Painted at once, so the text does not wait for the next tick.
    if (active) ShowTimeLeft(PlayerActivityState::GetTimeRemaining(PlayerLivesConstants::PlayerInfiniteLivesTimerKey));
}

void PlayerInfiniteLivesCountdownCtrl::ShowTimeLeft(int seconds) {
    if (auto* text = countdownText.Get()) text->text = FormatTimeLeft(seconds);
}

void PlayerInfiniteLivesEnablerCtrl::OnEnable() {
    _activeChanged = PlayerLivesEvents::InfiniteLivesActiveChanged.Add(
        [this](bool active) { Switch(objectsToEnable, objectsToDisable, active); });
    Switch(objectsToEnable, objectsToDisable, HasInfiniteLivesQry::Execute());
}

void PlayerInfiniteLivesEnablerCtrl::OnDisable() { _activeChanged.Reset(); }

void PlayerInfiniteLivesVisualCtrl::Start() { Switch(objectsToEnable, objectsToDisable, HasInfiniteLivesQry::Execute()); }

void PlayerInfiniteLivesVisualCtrl::OnEnable() {
    _activeChanged = PlayerLivesEvents::InfiniteLivesActiveChanged.Add(
        [this](bool active) { Switch(objectsToEnable, objectsToDisable, active); });
}

void PlayerInfiniteLivesVisualCtrl::OnDisable() { _activeChanged.Reset(); }

}  // namespace lexiburst
