/*
 * Walks the player through the leaderboards as two button hints with the info panel between them.
 * Starting marks the introduction as seen and raises the first hint; its tap begins listening for
 * the panel to close, the close raises the second hint, and that tap finishes the flow item.
 * _closed holds the listener for the middle step.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_surfacing_flow_item_ctrl.h"

#include <memory>

#include "foundation/flow/flow_constants.h"
#include "foundation/persistence/progression_service.h"
#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"

namespace lexiburst {

std::string LeaderboardSurfacingFlowItemCtrl::FlowId() const { return FlowConstants::LeaderboardSurfaceId; }

bool LeaderboardSurfacingFlowItemCtrl::FlowItemPending() const {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    return IsLeaderboardsUnlockedQry::Execute() && data && !data->ftueSeen && LeaderboardsConfigState::IsEnabled();
}

// Needs the model to exist, which FlowItemPending requires before it reports the item as pending.
void LeaderboardSurfacingFlowItemCtrl::OnStartFlowItem() {
    _complete = false;
    // Saved before anything shows, so the introduction never runs twice.
    LeaderboardsProgressionService::ProgressionData()->ftueSeen = true;
    LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true);

    auto hint = std::make_shared<FtueData>();
    hint->sourceObject = leaderboardsButton;
    hint->useHand = true;
    hint->handAnchor = HandAnchor::TopLeft;
    // The hint callbacks can run after this object is gone, so they hold a reference and check it
    // instead of using this.
    engine::Ref<LeaderboardSurfacingFlowItemCtrl> self = this;
    hint->onClick = [self] {
        auto* item = self.Get();
        if (!item) return;
        item->_closed = LeaderboardEvents::FtueInfoPanelClosed.Add([self] {
            if (auto* live = self.Get()) live->OnExplanationClosed();
        });
    };
    FtueEvents::ShowFtue.Raise(hint);
}

void LeaderboardSurfacingFlowItemCtrl::OnExplanationClosed() {
    // Dropped first, so closing the panel again later does not raise the second hint again.
    _closed.Reset();
    auto hint = std::make_shared<FtueData>();
    hint->sourceObject = chaptersButton;
    hint->useHand = true;
    hint->handAnchor = HandAnchor::TopRight;
    engine::Ref<LeaderboardSurfacingFlowItemCtrl> self = this;
    hint->onClick = [self] {
        if (auto* item = self.Get()) item->FinishFlowItem();
    };
    FtueEvents::ShowFtue.Raise(hint);
}

}  // namespace lexiburst
