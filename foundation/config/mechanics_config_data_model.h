#pragma once

#include <memory>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "sdk/core/remote_config/remote_config_attribute.h"

namespace lexiburst {

// The board mechanics' settings: one record per kind. `mechanicConfigs` is
// not part of the text: reading the record builds it from the ten fields, in
// their order, leaving out the ones that are none, so the spawn rules walk
// the kinds in a fixed order.
struct MechanicsConfigDataModel : BaseConfigDataModel {
    static constexpr bfn::RemoteConfigAttribute RemoteConfig{"configs.mechanic_config"};

    std::shared_ptr<MultiplierConfigDataModel> multiplierConfig;
    std::shared_ptr<ExtraMoveConfigDataModel> extraMoveConfig;
    std::shared_ptr<BoxesConfigDataModel> boxesConfig;
    std::shared_ptr<AppleConfigDataModel> appleConfig;
    std::shared_ptr<IceConfigDataModel> iceConfig;
    std::shared_ptr<BlockedConfigDataModel> blockedConfig;
    std::shared_ptr<LetterAppleConfigDataModel> letterAppleConfig;
    std::shared_ptr<ButterflyConfigDataModel> butterflyConfig;
    std::shared_ptr<ScannerConfigDataModel> scannerConfig;
    std::shared_ptr<CameraConfigDataModel> cameraConfig;

    std::vector<std::shared_ptr<BaseLevelMechanicConfigDataModel>> mechanicConfigs;

    // Rebuilds `mechanicConfigs` from the fields; reading calls it, and so
    // must code that replaces a field afterwards.
    void BuildMechanicConfigs() {
        mechanicConfigs.clear();
        const std::shared_ptr<BaseLevelMechanicConfigDataModel> all[] = {
            multiplierConfig, extraMoveConfig,   boxesConfig,     appleConfig,   iceConfig,
            blockedConfig,    letterAppleConfig, butterflyConfig, scannerConfig, cameraConfig};
        for (const auto& config : all) {
            if (config) mechanicConfigs.push_back(config);
        }
    }

    static const engine::JsonFieldTable<MechanicsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst

namespace engine {

// The record's own reading, so that every reader (remote config, the stored
// copy, the packaged default) ends with the list built.
template <>
struct JsonCodec<lexiburst::MechanicsConfigDataModel> {
    static Json Write(const lexiburst::MechanicsConfigDataModel& record, JsonWriteContext& ctx);
    static void Read(const Json& json, lexiburst::MechanicsConfigDataModel& record);
};

}  // namespace engine
