/*
 * Shows or hides the constraint description with LevelConstraintsState::Enabled, first on Awake
 * and again whenever a level config has loaded. Both kinds of violation, word length and powerup,
 * end in the same scene-bound event.
 */
#include "presentation/constraints/level_constraint_description_ctrl.h"

#include <string>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "round/constraints/get_level_constraint_description_qry.h"
#include "round/constraints/level_constraints_state.h"

namespace lexiburst {

void LevelConstraintDescriptionCtrl::Awake() {
    // Only the visibility is set here; the text is first written by OnLevelConfigLoaded.
    if (parent) parent->SetActive(LevelConstraintsState::Enabled);
}

void LevelConstraintDescriptionCtrl::OnEnable() {
    engine::Ref<LevelConstraintDescriptionCtrl> self(this);
    subscriptions() += GameEvents::LevelConfigLoaded.Add([self] {
        if (self) self->OnLevelConfigLoaded();
    });
    subscriptions() += GameEvents::LevelConstraintViolatedWordLength.Add([self](const std::string&) {
        if (self) self->OnConstraintViolated();
    });
    subscriptions() += GameEvents::LevelConstraintViolatedPowerup.Add([self](const std::string&) {
        if (self) self->OnConstraintViolated();
    });
}


void LevelConstraintDescriptionCtrl::OnLevelConfigLoaded() {
    const bool shown = LevelConstraintsState::Enabled;
    if (parent) parent->SetActive(shown);
    // Hidden text is left as it was, since the next load that shows it writes it anew.
    if (shown && text) text->text = GetLevelConstraintDescriptionQry::Execute();
}

}  // namespace lexiburst
