/*
 * Switches the main menu between its shop, path and leaderboards tabs. Awake wires the buttons and
 * forces a known starting state with the path open; after that a tab press sets all three
 * containers. A container touches its content and raises its events only on a change of its own
 * state or when forced. The menu events for shop and path end in the same handlers as the buttons,
 * so both routes behave alike.
 */
#include "meta/main_menu/main_menu_content_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/start_up/general_progression_service.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/main_menu/main_menu_settings_ui_panel.h"

namespace lexiburst {

void MainMenuContentContainer::SetActive(bool value, std::optional<bool> highlight, bool force) {
    // Set before the early return, so the highlight can change while the content stays as it is.
    if (engine::SceneObject* selected = selectedButtonParent.Get()) selected->SetActive(highlight.value_or(value));
    if (!force && value == active) return;
    active = value;
    if (engine::SceneObject* content = parent.Get()) content->SetActive(value);
    RaiseChanged(value);
}

void MainMenuLeaderboardsContentContainer::RaiseChanged(bool value) {
    // With leaderboards off the base events stay silent and one of the disabled pair is raised
    // instead.
    if (LeaderboardsConfigState::IsEnabled()) {
        MainMenuContentContainer::RaiseChanged(value);
        return;
    }
    (value ? OnLeaderboardsDisabledSetActive : OnLeaderboardsDisabledSetInActive).Raise();
}

void MainMenuContentCtrl::Awake() {
    GeneralProgressionService::ProgressionData()->hasVisitedMainMenu = true;
    GeneralProgressionService::ProgressionService().MarkSaveDirty();
    if (engine::Button* button = shopButtonLeftParent.button.Get()) button->onClick.Add([this] { OnShopButtonPressed(); });
    if (engine::Button* button = chapterPathParent.button.Get())
        button->onClick.Add([this] { OnChapterPathButtonPressed(); });
    if (engine::Button* button = leaderboardsParent.button.Get())
        button->onClick.Add([this] { OnLeaderboardsButtonPressed(); });
    for (const auto& settings : settingsButtons)
        if (engine::Button* button = settings.Get()) button->onClick.Add([this] { OnSettingsButtonPressed(); });
    // Forced because `active` starts as false: an unforced SetActive(false) would return early and
    // leave the content as the scene had it.
    shopButtonLeftParent.SetActive(false, std::nullopt, true);
    leaderboardsParent.SetActive(false, std::nullopt, true);
    chapterPathParent.SetActive(true, std::nullopt, true);
    MainMenuEvents::ChaptersOpened.Raise();
}

void MainMenuContentCtrl::OnEnable() {
    subscriptions() += MainMenuEvents::OpenShop.Add([this] { OnShopButtonPressed(); });
    subscriptions() += MainMenuEvents::OpenChapters.Add([this] { OnChapterPathButtonPressed(); });
}

void MainMenuContentCtrl::OnShopButtonPressed() {
    shopButtonLeftParent.SetActive(true);
    chapterPathParent.SetActive(false);
    leaderboardsParent.SetActive(false);
}

void MainMenuContentCtrl::OnChapterPathButtonPressed() {
    shopButtonLeftParent.SetActive(false);
    chapterPathParent.SetActive(true);
    leaderboardsParent.SetActive(false);
    // Raised on each press, even when the path tab was already open and its container raised
    // nothing.
    MainMenuEvents::ChaptersOpened.Raise();
}

void MainMenuContentCtrl::OnLeaderboardsButtonPressed() {
    shopButtonLeftParent.SetActive(false);
    // With leaderboards on, the path's content is active while its highlight goes off; coming from
    // the path tab, its container sees no change and raises no event. With them off, the path is
    // hidden.
    chapterPathParent.SetActive(LeaderboardsConfigState::IsEnabled(), false);
    leaderboardsParent.SetActive(true);
}

void MainMenuContentCtrl::OnSettingsButtonPressed() {
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<MainMenuSettingsUIPanel>();
}

}  // namespace lexiburst
