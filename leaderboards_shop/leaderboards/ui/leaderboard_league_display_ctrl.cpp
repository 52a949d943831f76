/*
 * Shows the player's league tier and a path of nodes, one for each tier in the config. Configure
 * turns the saved tier id into a config record and that into a visual record, fills the title
 * widgets, builds the nodes if there are none yet and moves the focus to the player's tier.
 * OnEnable only subscribes, so nothing is drawn until Configure is called or a simulation update
 * is raised.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"

#include "engine/text/invariant_text.h"
#include "engine/ui/rect_transform.h"
#include "leaderboards_shop/leaderboards/get_league_tier_config_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_tier_visual_data.h"
#include "engine/core/log.h"

namespace lexiburst {

namespace {

void BuildBareNode(engine::SceneObject& object) {
    if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
    auto* node = object.AddComponent<LeagueNodePathCtrl>();
    node->pathNextParent = engine::CreateUIObject("PathNext", &object);
    node->pathPreviousParent = engine::CreateUIObject("PathPrevious", &object);
    node->content = engine::CreateUIObject("Content", &object);
}

}  // namespace

void LeaderboardLeagueDisplayCtrl::OnEnable() {
    // The handler captures this, so it must not outlive the object; OnDisable drops it.
    _simulationUpdate = LeaderboardEvents::SimulationUpdate.Add([this] { Configure(); });
}

void LeaderboardLeagueDisplayCtrl::Configure() {
    const auto& data = LeaderboardsProgressionService::ProgressionData();
    // Without a league, or with a tier id the config does not know, the widgets keep what they
    // last showed.
    if (!data || !data->league) return;
    const auto tier = GetLeagueTierConfigQry::Execute(data->league->leagueTierID);
    if (!tier) return;
    const auto visual = GetLeagueTierVisualDataQry::Execute(tier->leagueID);
    // A missing visual record costs only the colour and the icon; the title and the path are still
    // drawn.
    if (!visual) engine::Log::Error("There is no visual data for leagueID: " + tier->leagueID);
    if (auto* title = titleText.Get()) title->SetText(tier->name + " League");
    if (visual) {
        visual->leagueColour.Apply(titleGradient.Get());
        if (auto* icon = tierIcon.Get())
            if (auto sprite = visual->TierIcon()) icon->sprite = std::move(sprite);
    }

    const auto& config = LeaderboardsConfigState::Config();
    auto* parent = pathParent.Get();
    // Nodes are built once and then only refocused. Without a config or a parent the list stays
    // empty, so the next call tries again.
    if (_nodes.empty() && config && parent) {
        const auto& tiers = config->leaguesConfig.tiers;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            const engine::Prefab prefab{"LeagueNode_" + tiers[i].leagueID,
                                        nodePrefab.build ? nodePrefab.build : BuildBareNode};
            auto* object = engine::Instantiate(prefab, parent);
            auto* node = object->GetComponent<LeagueNodePathCtrl>();
            if (!node) node = object->AddComponent<LeagueNodePathCtrl>();
            node->leagueID = tiers[i].leagueID;
            if (auto* icon = node->icon.Get()) {
                const auto tierVisual = GetLeagueTierVisualDataQry::Execute(tiers[i].leagueID);
                if (auto sprite = tierVisual ? tierVisual->TierIcon() : nullptr) icon->sprite = std::move(sprite);
            }
            // Only the last tier gets false first: with 4 tiers, i = 3 tests 4 < 4. The second
            // path stays off, so neighbouring nodes do not both draw the link between them.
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
