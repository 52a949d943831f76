#include "meta/lives/player_lives_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "foundation/persistence/progression_service.h"

namespace lexiburst {

template class ProgressionService<PlayerLivesProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>* service = nullptr;

const bool kReset = engine::ResetRegistry::Register([] {
    delete service;
    service = nullptr;
});

}  // namespace

::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>& PlayerLivesProgressionService::ProgressionService() {
    (void)kReset;
    if (!service) {
        service = new ::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>(
            std::string(DataDirectoryPath), std::string(ProgressionFileName));
    }
    return *service;
}

const std::shared_ptr<PlayerLivesProgressionDataModel>& PlayerLivesProgressionService::ProgressionData() {
    return ProgressionService().ProgressionData();
}

}  // namespace lexiburst

namespace lexiburst {

const engine::JsonFieldTable<PlayerLivesProgressionDataModel>& PlayerLivesProgressionDataModel::JsonFields() {
    using M = PlayerLivesProgressionDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("playerLives", &M::playerLives),
        JsonField("pendingLifeLossFromLevel", &M::pendingLifeLossFromLevel));
    return table;
}

}  // namespace lexiburst
