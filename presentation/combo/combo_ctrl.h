#pragma once

#include <memory>
#include <vector>

#include "board/combo/combo_state.h"
#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/combo/combo_visual_data.h"

namespace lexiburst {

class ComboMilestoneCtrl;

// Shows an active combo: lights the milestone effect the combo has reached
// around the board and queues the combo text near the word's last tile.
class ComboCtrl : public engine::Behaviour {
public:
    static constexpr int BlueNeonMilestoneIndex = 0;
    static constexpr int ElectricMilestoneIndex = 1;
    static constexpr int FireMilestoneIndex = 2;
    // Seconds between the word and its combo text, so the text follows the
    // clear.
    static constexpr double ComboTextDelay = 0.3;
    // Ahead of the mechanics' indicators, which queue at -1.
    static constexpr int ComboTextPriority = 1;

    // One look per milestone level.
    std::vector<std::shared_ptr<ComboVisualData>> visualDataLevels;
    // One effect per milestone.
    std::vector<engine::Ref<ComboMilestoneCtrl>> comboMilestoneCtrls;

    // The enabled combo presentation, or nullptr.
    static ComboCtrl* Instance() { return _instance.Get(); }

    // Each goes to the effect's moving variant when its object carries one;
    // nothing for a missing effect.
    static void TriggerComboReset(ComboMilestoneCtrl* ctrl);
    static void TriggerMilestoneReached(ComboMilestoneCtrl* ctrl);
    static void TriggerProgressedWhileAtMilestone(ComboMilestoneCtrl* ctrl);

    // The look at the level clamped into the list; nullptr for an empty list.
    std::shared_ptr<ComboVisualData> GetVisualDataForMilestoneLevel(int level) const;
    // Queues the combo text ComboTextDelay seconds later.
    static void SpawnComboTextIndicator(engine::Vector3 position, int combo,
                                        std::shared_ptr<ComboVisualData> visualData);

    void DebugStartBlueNeon() { DebugStartMilestone(BlueNeonMilestoneIndex); }
    void DebugStartElectric() { DebugStartMilestone(ElectricMilestoneIndex); }
    void DebugStartFire() { DebugStartMilestone(FireMilestoneIndex); }
    void DebugStartMilestone(int index);
    void DebugTurnOffAllEffects();

    void OnComboProgressed(int combo, const std::shared_ptr<PlayedWordDataModel>& playedWord);
    void OnComboProgressionStateChanged(ComboActivationState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ComboMilestoneCtrl* Effect(int index) const;
    static engine::Vector3 SpawnPositionOf(const PlayedWordDataModel& playedWord);


    static inline engine::Ref<ComboCtrl> _instance;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace lexiburst
