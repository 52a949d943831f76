#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace lexiburst {

// One tab of the main menu: its button, the content it shows, and the
// highlight of its button.
struct MainMenuContentContainer {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> selectedButtonParent;
    engine::Event<> OnSetActive;
    engine::Event<> OnSetInactive;
    bool active = false;

    virtual ~MainMenuContentContainer() = default;
    // The highlight follows `highlight` when given, else the value; the
    // content and the events change only when the value does, or when forced.
    void SetActive(bool value, std::optional<bool> highlight = std::nullopt, bool force = false);

protected:
    virtual void RaiseChanged(bool value) { (value ? OnSetActive : OnSetInactive).Raise(); }
};

// The leaderboards tab tells its own listeners apart while leaderboards are off.
struct MainMenuLeaderboardsContentContainer : MainMenuContentContainer {
    engine::Event<> OnLeaderboardsDisabledSetActive;
    engine::Event<> OnLeaderboardsDisabledSetInActive;

protected:
    void RaiseChanged(bool value) override;
};

// The main menu's tabs (shop, path, leaderboards) and its settings buttons.
class MainMenuContentCtrl : public engine::Behaviour {
public:
    MainMenuContentContainer shopButtonLeftParent;
    MainMenuContentContainer chapterPathParent;
    MainMenuLeaderboardsContentContainer leaderboardsParent;
    std::vector<engine::Ref<engine::Button>> settingsButtons;
    engine::Event<> onStart;

    void OnShopButtonPressed();
    void OnChapterPathButtonPressed();
    void OnLeaderboardsButtonPressed();
    void OnSettingsButtonPressed();

protected:
    void Awake() override;
    void Start() override { onStart.Raise(); }
    void OnEnable() override;
};

}  // namespace lexiburst
