/*
 * Runs the powerup buttons from creation to press. When a level's config has loaded, the container
 * instantiates one button per active powerup and configures it, which fills in the icon, the stock
 * display and the level's ban. Powerup events then lock or unlock the buttons and refresh their
 * stock from the saved progression. A press goes through a fixed series of checks and ends in a
 * purchase panel, a confirmation panel or the trigger command. The stock fields on a button are
 * copies for display; the press reads the save again.
 */
#include "presentation/powerups/powerups_button_ctrl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "board/events/game_events.h"
#include "foundation/ui/ui_manager.h"
#include "mechanics/powerups/powerup_confirmation_ui_panel.h"
#include "mechanics/powerups/powerup_purchase_ui_panel.h"
#include "mechanics/powerups/powerup_queries.h"
#include "mechanics/powerups/powerup_visual_data.h"
#include "mechanics/powerups/powerups_config_state.h"
#include "mechanics/powerups/powerups_constants.h"
#include "mechanics/powerups/powerups_events.h"
#include "mechanics/powerups/powerups_gameplay_state.h"
#include "mechanics/powerups/trigger_powerup_cmd.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "round/constraints/level_constraint_data_model.h"
#include "round/constraints/level_constraints_state.h"
#include "round/gameplay_ending/gameplay_ending_state.h"

namespace lexiburst {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PowerupsVisualProgressionCtrl::Configure(std::shared_ptr<BasePowerupConfigDataModel> value) {
    powerup = std::move(value);
    UpdateDisplay();
}

// With 3 owned and unlocked, the amount shows and the lock and ad offer are hidden; with 0 owned
// and unlocked, only the ad offer shows; while locked, only the lock shows, whatever the amount.
// When powerups are disabled or there is no save, these objects and the fields keep their last
// state, and just the unlock level is written.
void PowerupsVisualProgressionCtrl::UpdateDisplay() {
    if (!powerup) return;
    if (PowerupsConfigState::IsEnabled()) {
        if (const auto save = GetPowerupProgressionFromIdQry::Execute(powerup->powerupID)) {
            unlocked = save->unlocked;
            Show(lockedParent, !unlocked);
            currentOwnedAmount = save->amountOwned;
            Show(ownedAmountParent, currentOwnedAmount > 0 && unlocked);
            if (engine::Text* text = ownedAmountText.Get()) text->text = std::to_string(currentOwnedAmount);
            Show(adsParent, currentOwnedAmount <= 0 && unlocked);
        }
    }
    if (engine::Text* text = unlockLevelText.Get()) text->text = std::to_string(powerup->totalUnlockLevel);
}

// Empty until configured; an empty optional equals no id, so the container's search passes over
// such a button.
std::optional<std::string> PowerupsButtonCtrl::PowerupID() const {
    if (!powerup) return std::nullopt;
    return powerup->powerupID;
}

// Looked up on first use and then kept.
engine::RectTransform* PowerupsButtonCtrl::RectTransform() {
    if (!_rectTransform) _rectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    return _rectTransform.Get();
}

void PowerupsButtonCtrl::Awake() {
    // The listener belongs to the button component, which may be on another object and outlive
    // this one, so it holds a reference it can test instead of a bare this.
    engine::Ref<PowerupsButtonCtrl> self(this);
    if (engine::Button* pressed = button.Get())
        pressed->onClick.Add([self] {
            if (self) self->OnButtonPress();
        });
}

void PowerupsButtonCtrl::OnEnable() {
    subscriptions() += PowerupsEvents::TriggerPowerup.Add([this](const std::string&) {
        // A powerup that nothing runs completes inside this very event, maybe
        // before this handler: a use that already ended locks nothing.
        SetInteractable(!PowerupsGameplayState::ActivePowerup);
        RefreshProgression();
    });
    subscriptions() += PowerupsEvents::PowerupCompleted.Add([this](const std::string&) {
        SetInteractable(true);
        RefreshProgression();
    });
    // A reward changes the stock only; whether the button can be pressed is left as it is.
    subscriptions() += PowerupsEvents::RewardPowerupAdded.Add(
        [this](const std::string&, int, PowerupRewardSource) { RefreshProgression(); });
}

void PowerupsButtonCtrl::SetInteractable(bool value) {
    if (engine::Button* pressed = button.Get()) pressed->interactable = value;
}

// The display reads the save first, then its results are copied here; in the other order this
// button would hold the previous amount.
void PowerupsButtonCtrl::RefreshProgression() {
    if (PowerupsVisualProgressionCtrl* progression = visualProgressionCtrl.Get()) {
        progression->UpdateDisplay();
        currentOwnedAmount = progression->currentOwnedAmount;
        unlocked = progression->unlocked;
    }
}

void PowerupsButtonCtrl::Configure(std::shared_ptr<BasePowerupConfigDataModel> value) {
    powerup = std::move(value);
    ConfigureDisplay();
}

void PowerupsButtonCtrl::ConfigureDisplay() {
    if (!powerup) return;
    const auto look = GetVisualDataQry::Execute<PowerupVisualData>(PowerupsConstants::VisualDatabaseKey, powerup->powerupID);
    // Without visual data nothing below runs: the icon, stock and ban display stay as they were.
    if (!look) return;
    if (engine::Image* icon = iconImage.Get(); icon && !look->powerupIcon.empty()) {
        if (const auto atlas = engine::SpriteAtlas::Load(PowerupVisualData::IconAtlas))
            icon->sprite = atlas->GetSprite(look->powerupIcon);
    }
    if (PowerupsVisualProgressionCtrl* progression = visualProgressionCtrl.Get()) progression->Configure(powerup);
    RefreshProgression();
    ConfigureLevelConstraintDisplay();
}

void PowerupsButtonCtrl::ConfigureLevelConstraintDisplay() {
    // Reset first, so a button configured again for a powerup that is allowed loses its earlier
    // ban.
    levelConstrained = false;
    if (levelConstraintParents.empty()) return;
    const auto banned = std::dynamic_pointer_cast<LevelConstraintBannedPowerupDataModel>(
        LevelConstraintsState::Find(LevelConstraintBannedPowerupDataModel::Id));
    if (banned && powerup) {
        for (const auto& id : banned->powerups)
            if (id == powerup->powerupID) levelConstrained = true;
    }
    // Runs for an allowed powerup too, which hides the markers again.
    for (const auto& parent : levelConstraintParents) Show(parent, levelConstrained);
}

// The order of the checks matters: the end of the game blocks every press, the cancel role comes
// before any powerup rule, and a locked powerup is ignored before its ban or stock is looked at.
void PowerupsButtonCtrl::OnButtonPress() {
    if (GameplayEndingState::GameEndTriggered) return;
    if (isCancelButton) {
        // Taken out and cleared before it runs, so the action fires once and may itself set a new
        // one without that being wiped afterwards.
        auto action = std::move(cancelAction);
        cancelAction = nullptr;
        if (action) action();
        return;
    }
    if (!PowerupsConfigState::IsEnabled() || !powerup) return;
    const auto save = GetPowerupProgressionFromIdQry::Execute(powerup->powerupID);
    if (!save || !save->unlocked) return;
    // Comes before the stock check, so a banned powerup reports the violation even with none owned
    // and never offers a purchase.
    if (levelConstrained) {
        GameEvents::LevelConstraintViolatedPowerup.Raise(powerup->powerupID);
        return;
    }
    if (save->amountOwned <= 0) {
        ShowPurchasePowerupPanel();
        return;
    }
    TriggerPowerup();
}

void PowerupsButtonCtrl::ShowPurchasePowerupPanel() {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    auto data = std::make_shared<PowerupPurchasePanelData>();
    data->powerup = powerup;
    // The panel keeps this callback and may outlast the button, for instance when a reloaded level
    // rebuilds the row.
    engine::Ref<PowerupsButtonCtrl> self(this);
    data->onPurchaseSuccess = [self] {
        // Goes straight to the trigger without repeating the checks of a press, though a powerup
        // that asks for confirmation still gets its panel.
        if (self) self->TriggerPowerup();
    };
    manager->PushPanel<PowerupPurchaseUIPanel>(data);
}

// Either executes the command at once or hands over to the confirmation panel; in the second case
// nothing has been triggered when this returns.
void PowerupsButtonCtrl::TriggerPowerup() {
    if (!powerup) return;
    if (!GetConfirmationPopupEnabledForPowerupQry::Execute(*powerup)) {
        TriggerPowerupCmd::Execute(powerup->powerupID);
        return;
    }
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    auto data = std::make_shared<PowerupConfirmationPanelData>();
    data->powerup = powerup;
    data->buttonToCopy = RectTransform();
    manager->PushPanel<PowerupConfirmationUIPanel>(data);
}

void PowerupsButtonCtrl::ConfigureCancelButton(engine::RectTransform* buttonToCopy, std::function<void()> buttonTrigger) {
    cancelAction = std::move(buttonTrigger);
    isCancelButton = true;
    // The trigger handler in OnEnable locks cancel buttons as well, so an earlier use may have
    // left this one locked.
    SetInteractable(true);
    if (!buttonToCopy) return;
    engine::Transform& own = sceneObject()->transform();
    const engine::Transform& other = buttonToCopy->sceneObject()->transform();
    own.SetPosition(other.position());
    own.SetRotation(other.rotation());
    // Only position and rotation are copied; the scale is set to one, not taken from the other
    // button.
    own.localScale = engine::Vector3::one();
}

void PowerupsButtonContainerCtrl::OnEnable() {
    // CreateButtons runs first and its result decides whether the row is visible, so a level
    // without powerups hides the row.
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { Show(buttonContainerParent, CreateButtons()); });
}

// The early returns come before the old buttons are destroyed, so those may remain in the row,
// which the caller then hides.
bool PowerupsButtonContainerCtrl::CreateButtons() {
    if (!PowerupsConfigState::IsEnabled() || !buttonTemplate || !buttonContainerParent || !powerupsButtonParent)
        return false;
    const auto powerups = GetActivePowerupsForGameplayQry::Execute();
    if (!powerups || powerups->empty()) return false;
    // A level loaded again makes its row again.
    for (PowerupsButtonCtrl* old : powerupsButtonParent->GetComponentsInChildren<PowerupsButtonCtrl>(true))
        engine::Destroy(old->sceneObject());
    for (const auto& powerup : *powerups) {
        engine::SceneObject* copy = engine::Instantiate(*buttonTemplate, powerupsButtonParent.Get());
        copy->SetName(buttonTemplate->name + "_" + powerup->powerupID);
        if (auto* made = copy->GetComponent<PowerupsButtonCtrl>()) made->Configure(powerup);
    }
    return true;
}

engine::RectTransform* PowerupsButtonContainerCtrl::GetPowerupButtonByID(const std::string& id) const {
    if (engine::SceneObject* parent = buttonContainerParent.Get()) {
        for (PowerupsButtonCtrl* candidate : parent->GetComponentsInChildren<PowerupsButtonCtrl>(true)) {
            // A button destroyed by CreateButtons may still be listed among the children; without
            // this test the old button could be returned in place of the new one with the same id.
            if (!candidate->IsAlive() || !candidate->sceneObject()->IsAlive()) continue;
            if (candidate->PowerupID() == id) return candidate->RectTransform();
        }
    }
    engine::Log::Error("Cannot find button for ID: " + id);
    return nullptr;
}

}  // namespace lexiburst
