#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// What every powerup's config carries; `name` is its display name and
// `description` its display text.
struct BasePowerupConfigDataModel : BaseConfigDataModel {
    std::string powerupID;
    // The cap on the owned amount for ordinary rewards.
    int maxOwnedAmount = 0;
    // The level number, counting from 1, whose start unlocks the powerup.
    int totalUnlockLevel = 0;
    int amountGivenOnUnlock = 0;
    bool confirmationPanelEnabled = true;
    std::string powerupConfirmationButtonText;

    virtual ~BasePowerupConfigDataModel() = default;

    static const engine::JsonFieldTable<BasePowerupConfigDataModel>& JsonFields();
};

struct FindTheWordPowerupConfigDataModel : BasePowerupConfigDataModel {
    float delay = 0.0f;
    int targetWordLengthMin = 3;
    int targetWordLengthMax = 10;
    bool useLevelLabels = false;

    static const engine::JsonFieldTable<FindTheWordPowerupConfigDataModel>& JsonFields();
};

struct CrossClearPowerupConfigDataModel : BasePowerupConfigDataModel {
    bool diagonal = false;
    bool straight = false;
    float delayBetweenTileClears = 0.0f;

    static const engine::JsonFieldTable<CrossClearPowerupConfigDataModel>& JsonFields();
};

struct BoardBlastPowerupConfigDataModel : BasePowerupConfigDataModel {
    float delayBeforeNewTiles = 0.0f;

    static const engine::JsonFieldTable<BoardBlastPowerupConfigDataModel>& JsonFields();
};

// The powerups' settings inside the game config ("powerupsConfig"); a kind
// left out of the text is not offered.
struct PowerupsConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<BoardBlastPowerupConfigDataModel> boardBlastPowerupConfig;
    std::shared_ptr<FindTheWordPowerupConfigDataModel> findTheWordPowerupConfig;
    std::shared_ptr<CrossClearPowerupConfigDataModel> crossClearPowerupConfig;

    static const engine::JsonFieldTable<PowerupsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
