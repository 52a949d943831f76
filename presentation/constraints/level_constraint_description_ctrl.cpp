#include "presentation/constraints/level_constraint_description_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "round/constraints/get_level_constraint_description_qry.h"
#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

void LevelConstraintDescriptionCtrl::Awake() {
    if (parent) parent->SetActive(LevelConstraintsState::Enabled);
}

void LevelConstraintDescriptionCtrl::OnEnable() {
    engine::Ref<LevelConstraintDescriptionCtrl> self(this);
    _configLoadedToken = GameEvents::LevelConfigLoaded.Add([self] {
        if (self) self->OnLevelConfigLoaded();
    });
    _wordLengthToken = GameEvents::LevelConstraintViolatedWordLength.Add([self](const std::string&) {
        if (self) self->OnConstraintViolated();
    });
    _powerupToken = GameEvents::LevelConstraintViolatedPowerup.Add([self](const std::string&) {
        if (self) self->OnConstraintViolated();
    });
}

void LevelConstraintDescriptionCtrl::OnDisable() {
    GameEvents::LevelConfigLoaded.Remove(_configLoadedToken);
    GameEvents::LevelConstraintViolatedWordLength.Remove(_wordLengthToken);
    GameEvents::LevelConstraintViolatedPowerup.Remove(_powerupToken);
    _configLoadedToken = _wordLengthToken = _powerupToken = 0;
}

void LevelConstraintDescriptionCtrl::OnLevelConfigLoaded() {
    const bool shown = LevelConstraintsState::Enabled;
    if (parent) parent->SetActive(shown);
    if (shown && text) text->text = GetLevelConstraintDescriptionQry::Execute();
}

}  // namespace lexiburst
