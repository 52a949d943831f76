#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"

#include "engine/text/invariant_text.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards_shop/leaderboards/get_league_tier_config_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"

namespace lexiburst {

void LeaderboardLeagueDisplayCtrl::OnEnable() {
    _simulationUpdate = LeaderboardEvents::SimulationUpdate.Add([this] { Configure(); });
}

void LeaderboardLeagueDisplayCtrl::Configure() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    if (!data || !data->league) return;
    const auto tier = GetLeagueTierConfigQry::Execute(data->league->leagueTierID);
    if (!tier) return;
    if (auto* title = titleText.Get()) title->SetText(tier->name + " League");

    const auto& config = LeaderboardsConfigState::Config();
    auto* parent = pathParent.Get();
    if (_nodes.empty() && config && parent) {
        const auto& tiers = config->leaguesConfig.tiers;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            auto* object = engine::CreateUIObject("LeagueNode_" + tiers[i].leagueID, parent);
            auto* node = object->AddComponent<LeagueNodePathCtrl>();
            node->leagueID = tiers[i].leagueID;
            // The segments the path shows, and the part that grows in focus.
            node->pathNextParent = engine::CreateUIObject("PathNext", object);
            node->pathPreviousParent = engine::CreateUIObject("PathPrevious", object);
            node->content = engine::CreateUIObject("Content", object);
            node->SetPathsActive(i + 1 < tiers.size(), false);
            node->SetPathsLocked(false, false);
            _nodes.emplace_back(node);
        }
    }
    // Saved tier ids may be spelt otherwise than the config spells them.
    for (const auto& ref : _nodes)
        if (auto* node = ref.Get()) node->SetFocused(engine::EqualsIgnoreCase(node->leagueID, tier->leagueID));
}

}  // namespace lexiburst
