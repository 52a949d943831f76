/*
 * Shows combo progress as milestone effects and a text at the last tile of the played word.
 * OnComboProgressed finds the milestone level from the current configuration, starts the effect of
 * a milestone just reached or nudges the current one, and queues the text. A change of the
 * activation state to None resets the effects. The Trigger methods choose between an effect and
 * its moving variant on the same scene object. Milestones are taken to be in ascending order.
 */
#include "presentation/combo/combo_ctrl.h"

#include <algorithm>
#include <utility>

#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/waits/coroutine_helper.h"
#include "foundation/waits/coroutine_utils.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/combo/combo_milestone_ctrl_moving.h"
#include "presentation/combo/combo_text_indicator_spawn_dto.h"
#include "presentation/indicators/indicator_events.h"

namespace lexiburst {

namespace {

ComboMilestoneCtrlMoving* MovingVariantOf(ComboMilestoneCtrl& ctrl) {
    return ctrl.sceneObject() ? ctrl.sceneObject()->GetComponent<ComboMilestoneCtrlMoving>() : nullptr;
}

// A configuration without the flags reads them as empty: every milestone is
// then on, as with a missing flag.
void ReportFlags(const std::vector<bool>& flags, std::size_t milestones, const char* missing, const char* shorter) {
    // Reported but not fatal, since FlagAt fills the gaps. For three milestones, no flags or two
    // flags log an error; four pass quietly.
    if (flags.empty()) {
        engine::Log::Error(missing);
    } else if (flags.size() < milestones) {
        engine::Log::Error(shorter);
    }
}

// Past the end counts as on: with two flags, index 2 gives true.
bool FlagAt(const std::vector<bool>& flags, std::size_t index) { return index < flags.size() ? flags[index] : true; }

}  // namespace

void ComboCtrl::OnEnable() {
    _instance = this;
    // The handlers check this reference and hold no bare this, so an event that comes after the
    // controller is destroyed does nothing.
    engine::Ref<ComboCtrl> self(this);
    subscriptions() += ComboEvents::ComboProgressed.Add(
        [self](int combo, const std::shared_ptr<PlayedWordDataModel>& playedWord, bool) {
            if (self) self->OnComboProgressed(combo, playedWord);
        });
    subscriptions() += ComboEvents::ComboProgressionStateChanged.Add([self](ComboActivationState state) {
        if (self) self->OnComboProgressionStateChanged(state);
    });
}

void ComboCtrl::OnDisable() {
    // Another controller may have been enabled in the meantime; its registration must stay.
    if (_instance == this) _instance = nullptr;
}

// A moving variant takes the call instead of the plain effect, never both. Null is ignored,
// because Effect returns it for an index out of range or an empty slot.
void ComboCtrl::TriggerComboReset(ComboMilestoneCtrl* ctrl) {
    if (!ctrl) return;
    if (ComboMilestoneCtrlMoving* moving = MovingVariantOf(*ctrl)) {
        moving->HandleComboReset();
    } else {
        ctrl->ComboReset();
    }
}

void ComboCtrl::TriggerMilestoneReached(ComboMilestoneCtrl* ctrl) {
    if (!ctrl) return;
    if (ComboMilestoneCtrlMoving* moving = MovingVariantOf(*ctrl)) {
        moving->HandleMilestoneReached();
    } else {
        ctrl->MilestoneReached();
    }
}

void ComboCtrl::TriggerProgressedWhileAtMilestone(ComboMilestoneCtrl* ctrl) {
    if (!ctrl) return;
    if (ComboMilestoneCtrlMoving* moving = MovingVariantOf(*ctrl)) {
        moving->HandleProgressedWhileAtMilestone();
    } else {
        ctrl->ProgressedWhileAtMilestone();
    }
}

// Clamped at both ends: below the first milestone, level -1 gives entry 0, and with four entries
// level 6 gives entry 3.
std::shared_ptr<ComboVisualData> ComboCtrl::GetVisualDataForMilestoneLevel(int level) const {
    if (visualDataLevels.empty()) return nullptr;
    const int last = static_cast<int>(visualDataLevels.size()) - 1;
    return visualDataLevels[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

void ComboCtrl::SpawnComboTextIndicator(engine::Vector3 position, int combo,
                                        std::shared_ptr<ComboVisualData> visualData) {
    // The callback holds this data and not the controller, so it does not depend on the controller
    // still being there after the delay.
    auto spawnData = std::make_shared<ComboTextIndicatorSpawnDto>(position, combo, std::move(visualData));
    CoroutineUtils::DelayedInvoke(CoroutineHelper::Instance(), ComboTextDelay,
                                  [spawnData] { IndicatorEvents::RaiseEnqueueIndicator(spawnData, ComboTextPriority); });
}

ComboMilestoneCtrl* ComboCtrl::Effect(int index) const {
    if (index < 0 || index >= static_cast<int>(comboMilestoneCtrls.size())) return nullptr;
    return comboMilestoneCtrls[static_cast<std::size_t>(index)].Get();
}

engine::Vector3 ComboCtrl::SpawnPositionOf(const PlayedWordDataModel& playedWord) {
    // The caller has made sure the path is not empty; back() on an empty one would be undefined.
    const auto& last = playedWord.wordPath.back();
    BoardManager* board = BoardManager::Instance();
    TileCell* cell = (board && last) ? board->GetCell(last->row, last->column) : nullptr;
    // Without the cell on screen the text still shows, at the board's origin.
    return cell ? cell->transform().position() : engine::Vector3{};
}

void ComboCtrl::OnComboProgressed(int combo, const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!playedWord || playedWord->word.empty() || playedWord->wordPath.empty()) return;
    if (ComboState::ActivationState() != ComboActivationState::Activated) return;
    const engine::Vector3 position = SpawnPositionOf(*playedWord);

    const auto config = ComboState::CurrentConfig;
    // A configuration without milestones reads them as empty: no effect and,
    // with no milestone to take a text flag from, no text.
    if (!config || config->milestones.empty() || comboMilestoneCtrls.empty()) return;
    const std::vector<int>& milestones = config->milestones;
    const auto& outlineFlags = config->milestonesComboOutlinesEnabled;
    const auto& textFlags = config->milestonesComboTextEnabled;
    ReportFlags(outlineFlags, milestones.size(), "[ComboCtrl] Milestone outlines enabled config is missing",
                "[ComboCtrl] Milestone outlines enabled config is shorter than milestones config");
    ReportFlags(textFlags, milestones.size(), "[ComboCtrl] Milestone combo text enabled config is missing",
                "[ComboCtrl] Milestone combo text enabled config is shorter than milestones config");

    const int effects = static_cast<int>(comboMilestoneCtrls.size());
    int level = -1;
    int reachedIndex = -1;
    bool triggered = false;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // With milestones 3, 5 and 8, combo 6 ends at level 1 and reaches none; combo 5 ends at
        // level 1 and reaches index 1; combo 2 stays at level -1.
        if (milestones[i] <= combo) level = static_cast<int>(i);
        if (milestones[i] != combo) continue;
        reachedIndex = static_cast<int>(i);
        // Milestones beyond the number of effects share the last one: with two effects, index 3
        // gives 1.
        const int j = std::min(reachedIndex, effects - 1);
        // The effect of the milestone left behind makes way for the new one.
        if (reachedIndex > 0 && j > 0) {
            if (ComboMilestoneCtrl* previous = Effect(j - 1)) previous->DespawnOutline();
        }
        if (FlagAt(outlineFlags, i)) {
            TriggerMilestoneReached(Effect(j));
            triggered = true;
        }
        break;
    }
    // A reached milestone whose outline is switched off does not come in here either, as level is
    // then that same milestone and its flag is off.
    if (!triggered && level >= 0 && FlagAt(outlineFlags, static_cast<std::size_t>(level)))
        TriggerProgressedWhileAtMilestone(Effect(std::min(level, effects - 1)));

    // A combo that hits no milestone exactly follows the text flag of the last milestone in the
    // list.
    const std::size_t textIndex = reachedIndex >= 0 ? static_cast<std::size_t>(reachedIndex) : milestones.size() - 1;
    if (FlagAt(textFlags, textIndex)) SpawnComboTextIndicator(position, combo, GetVisualDataForMilestoneLevel(level));
}

void ComboCtrl::OnComboProgressionStateChanged(ComboActivationState state) {
    if (state != ComboActivationState::None) return;
    for (const auto& effect : comboMilestoneCtrls) TriggerComboReset(effect.Get());
}

// Ignores the flags, shows no text and leaves the other effects as they are.
void ComboCtrl::DebugStartMilestone(int index) {
    if (comboMilestoneCtrls.empty()) return;
    const int last = static_cast<int>(comboMilestoneCtrls.size()) - 1;
    TriggerMilestoneReached(Effect(std::clamp(index, 0, last)));
}

void ComboCtrl::DebugTurnOffAllEffects() {
    for (const auto& ref : comboMilestoneCtrls) {
        ComboMilestoneCtrl* effect = ref.Get();
        if (!effect) continue;
        // The moving variant is turned off and despawned in one call; the plain effect is reset
        // first and then loses its outline.
        if (ComboMilestoneCtrlMoving* moving = MovingVariantOf(*effect)) {
            moving->TurnOffEffectAndDespawn();
        } else {
            TriggerComboReset(effect);
            effect->DespawnOutline();
        }
    }
}

}  // namespace lexiburst
