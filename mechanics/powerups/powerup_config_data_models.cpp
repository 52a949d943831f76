/*
 * Maps the powerup configs to and from their JSON keys. Each model's table starts from its base
 * model's table and adds its own fields, so the shared powerup settings are listed once and reach
 * the three powerup kinds through it. The key strings are the contract with the config text:
 * renaming a member is harmless, renaming its key is not.
 */
#include "mechanics/powerups/powerup_config_data_models.h"

#include "engine/json/json_type_registry.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<BasePowerupConfigDataModel>& BasePowerupConfigDataModel::JsonFields() {
    using M = BasePowerupConfigDataModel;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and a derived table can ask for this one at any time.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("powerupID", &M::powerupID),
        JsonField("maxOwnedAmount", &M::maxOwnedAmount), JsonField("totalUnlockLevel", &M::totalUnlockLevel),
        JsonField("amountGivenOnUnlock", &M::amountGivenOnUnlock),
        JsonField("confirmationPanelEnabled", &M::confirmationPanelEnabled),
        JsonField("powerupConfirmationButtonText", &M::powerupConfirmationButtonText));
    return table;
}

const engine::JsonFieldTable<FindTheWordPowerupConfigDataModel>& FindTheWordPowerupConfigDataModel::JsonFields() {
    using M = FindTheWordPowerupConfigDataModel;
    // A new member must be added here as well as to the struct, or the JSON text cannot set it.
    static const auto table = engine::MakeJsonFields<M>(
        BasePowerupConfigDataModel::JsonFields(), JsonField("delay", &M::delay),
        JsonField("targetWordLengthMin", &M::targetWordLengthMin),
        JsonField("targetWordLengthMax", &M::targetWordLengthMax), JsonField("useLevelLabels", &M::useLevelLabels));
    return table;
}

const engine::JsonFieldTable<CrossClearPowerupConfigDataModel>& CrossClearPowerupConfigDataModel::JsonFields() {
    using M = CrossClearPowerupConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BasePowerupConfigDataModel::JsonFields(), JsonField("diagonal", &M::diagonal),
        JsonField("straight", &M::straight), JsonField("delayBetweenTileClears", &M::delayBetweenTileClears));
    return table;
}

const engine::JsonFieldTable<BoardBlastPowerupConfigDataModel>& BoardBlastPowerupConfigDataModel::JsonFields() {
    using M = BoardBlastPowerupConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(BasePowerupConfigDataModel::JsonFields(),
                                                        JsonField("delayBeforeNewTiles", &M::delayBeforeNewTiles));
    return table;
}

const engine::JsonFieldTable<PowerupsConfigDataModel>& PowerupsConfigDataModel::JsonFields() {
    using M = PowerupsConfigDataModel;
    // Extends the plain config base, not the powerup base: this model only holds the three powerup
    // configs and has no id or unlock level itself.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("boardBlastPowerupConfig", &M::boardBlastPowerupConfig),
        JsonField("findTheWordPowerupConfig", &M::findTheWordPowerupConfig),
        JsonField("crossClearPowerupConfig", &M::crossClearPowerupConfig));
    return table;
}

}  // namespace lexiburst
