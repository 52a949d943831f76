#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "mechanics/powerups/powerup_config_data_models.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A powerup's stock on its button: the owned amount while unlocked and
// owned, the ad offer while unlocked and none owned, the lock with the
// unlock level while locked.
class PowerupsVisualProgressionCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> ownedAmountParent;
    engine::Ref<engine::Text> ownedAmountText;
    engine::Ref<engine::SceneObject> lockedParent;
    engine::Ref<engine::Text> unlockLevelText;
    engine::Ref<engine::SceneObject> adsParent;

    std::shared_ptr<BasePowerupConfigDataModel> powerup;
    int currentOwnedAmount = 0;
    bool unlocked = false;

    bool HasPowerup() const { return currentOwnedAmount > 0; }
    void Configure(std::shared_ptr<BasePowerupConfigDataModel> value);
    void UpdateDisplay();
};

// One powerup's button under the board. A press fires the powerup, or opens
// the purchase panel when none is owned (a purchase then fires it), or the
// confirmation panel when the powerup asks for one. While any powerup runs
// every button is locked. A cancel button runs its action instead.
class PowerupsButtonCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<PowerupsVisualProgressionCtrl> visualProgressionCtrl;
    // Shown while the level bans this powerup.
    std::vector<engine::Ref<engine::SceneObject>> levelConstraintParents;
    std::function<void()> cancelAction;
    bool isCancelButton = false;

    std::shared_ptr<BasePowerupConfigDataModel> powerup;
    int currentOwnedAmount = 0;
    bool unlocked = false;
    bool levelConstrained = false;

    std::optional<std::string> PowerupID() const;
    bool HasPowerup() const { return currentOwnedAmount > 0; }
    engine::RectTransform* RectTransform();

    void Configure(std::shared_ptr<BasePowerupConfigDataModel> value);
    void ConfigureDisplay();
    void ConfigureLevelConstraintDisplay();
    void OnButtonPress();
    void ShowPurchasePowerupPanel();
    void TriggerPowerup();
    // Makes this a cancel button standing where the other button stands.
    void ConfigureCancelButton(engine::RectTransform* buttonToCopy, std::function<void()> buttonTrigger);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetInteractable(bool value);
    void RefreshProgression();

    engine::Ref<engine::RectTransform> _rectTransform;
};

// The row of powerup buttons: one copy of the template per active powerup,
// made when the level's config has loaded; the row shows only with buttons.
class PowerupsButtonContainerCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> buttonContainerParent;
    engine::Ref<engine::SceneObject> powerupsButtonParent;
    // Its object carries a PowerupsButtonCtrl.
    std::optional<engine::Prefab> buttonTemplate;

    // The rect transform of the button of the powerup, or none (logged).
    engine::RectTransform* GetPowerupButtonByID(const std::string& id) const;
    // Whether any button was made.
    bool CreateButtons();

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
