/*
 * Switches the leaderboards tab between its locked and open state and between its headings.
 * Configuring fills the lists and the league display only when unlocked, then selects the first
 * view in either case. Selection has two levels: leaderboards or leagues, and within leaderboards
 * global or local. Each Select method sets both headings and both sets of objects of its level, so
 * one side is on and the other off.
 */
#include "leaderboards_shop/leaderboards/ui/leaderboards_ui_panel_ctrl.h"

#include <utility>

#include "foundation/flow/flow_constants.h"
#include "foundation/flow/flow_state.h"
#include "leaderboards_shop/leaderboards/is_leaderboards_unlocked_qry.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"

namespace lexiburst {

namespace {
void SetAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* shown = object.Get()) shown->SetActive(active);
}
}  // namespace

void LeaderboardHeadingButtonGroup::SetSelected(bool selected) {
    // The selected heading cannot be tapped again until another one is chosen.
    if (auto* pressed = button.Get()) pressed->interactable = !selected;
    SetAll(selectedObjects, selected);
    SetAll(unselectedObjects, !selected);
}

void LeaderboardsUiPanelCtrl::OnInitialise() {
    // Keeps a second initialisation from adding a second handler to each button.
    _clicks.clear();
    const std::pair<LeaderboardHeadingButtonGroup*, void (LeaderboardsUiPanelCtrl::*)()> headings[] = {
        {&leaderboardsHeading, &LeaderboardsUiPanelCtrl::SelectLeaderboards},
        {&leaguesHeading, &LeaderboardsUiPanelCtrl::SelectLeagues},
        {&globalHeading, &LeaderboardsUiPanelCtrl::SelectGlobal},
        {&localHeading, &LeaderboardsUiPanelCtrl::SelectLocal},
    };
    for (const auto& [heading, select] : headings)
        if (auto* button = heading->button.Get()) _clicks.push_back(button->onClick.Add([this, select] { (this->*select)(); }));
}

void LeaderboardsUiPanelCtrl::ConfigureFromData() {
    const bool unlocked = IsLeaderboardsUnlockedQry::Execute();
    SetAll(lockedObjects, !unlocked);
    if (!unlocked) {
        const auto& config = LeaderboardsConfigState::Config();
        if (auto* text = lockedText.Get()) text->SetText(std::to_string(config ? config->unlockLevel : 0));
    } else {
        if (auto* built = lists.Get()) built->InitialiseData();
        if (auto* league = leagueDisplay.Get()) league->Configure();
    }
    if (auto* debug = debugReadOut.Get()) debug->Refresh();
    // Each configuration returns to the global board, whatever was selected before.
    SelectLeaderboards();
}

void LeaderboardsUiPanelCtrl::ShowComplete(Callback onShowComplete) {
    UIPanelCtrl::ShowComplete(std::move(onShowComplete));
    // The info panel belongs to the introduction, so a visit outside that flow does not open it
    // here.
    if (FlowState::ActiveFlow == FlowConstants::LeaderboardSurfaceId)
        if (auto* info = ftueInfo.Get()) info->Show();
}

void LeaderboardsUiPanelCtrl::SelectLeaderboards() {
    leaderboardsHeading.SetSelected(true);
    leaguesHeading.SetSelected(false);
    SetAll(leaderboardObjects, true);
    SetAll(leagueObjects, false);
    // Coming back from the leagues therefore lands on global, even if local was selected before.
    SelectGlobal();
}

// Leaves the global and local choice alone; leaderboardObjects are off meanwhile, and
// SelectLeaderboards sets that choice again.
void LeaderboardsUiPanelCtrl::SelectLeagues() {
    leaderboardsHeading.SetSelected(false);
    leaguesHeading.SetSelected(true);
    SetAll(leaderboardObjects, false);
    SetAll(leagueObjects, true);
}

void LeaderboardsUiPanelCtrl::SelectGlobal() {
    globalHeading.SetSelected(true);
    localHeading.SetSelected(false);
    if (auto* list = globalList.Get()) list->SetActive(true);
    if (auto* list = localList.Get()) list->SetActive(false);
}

void LeaderboardsUiPanelCtrl::SelectLocal() {
    globalHeading.SetSelected(false);
    localHeading.SetSelected(true);
    if (auto* list = globalList.Get()) list->SetActive(false);
    if (auto* list = localList.Get()) list->SetActive(true);
}

}  // namespace lexiburst
