/*
 * Builds the service that holds the lives save on first use and defines how the saved record is
 * filled, checked and mapped to JSON. ProgressionData() goes through ProgressionService(), so
 * either call can be the one that creates it. OnLifeLost and OnLifeGained move only the refill
 * stamp: changing playerLives and marking the save dirty is left to their callers.
 */
#include "meta/lives/player_lives_progression_service.h"

#include <string>

#include "engine/core/reset_registry.h"
#include "engine/core/application.h"
#include "engine/text/date_time.h"
#include "foundation/persistence/progression_service.h"
#include "meta/lives/player_lives_config_data_model.h"

namespace lexiburst {

template class ProgressionService<PlayerLivesProgressionDataModel>;

namespace {

// Never freed at exit: the service unhooks itself from static events that
// may already be gone by then. The reset frees it between tests.
::lexiburst::ProgressionService<PlayerLivesProgressionDataModel>* service = nullptr;

// The pointer is cleared after the delete, so the next ProgressionService() call builds a new
// service. References handed out before a reset dangle after it.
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

namespace {

std::shared_ptr<RateLimitedRewardedVideoAbilityDataModel> NewAllowance() {
    auto allowance = std::make_shared<RateLimitedRewardedVideoAbilityDataModel>();
    allowance->version = engine::Application::version;
    return allowance;
}

}  // namespace

const engine::JsonFieldTable<PlayerInfiniteLivesDataModel>& PlayerInfiniteLivesDataModel::JsonFields() {
    using M = PlayerInfiniteLivesDataModel;
    using engine::JsonField;
    // Built on the first call, so it does not depend on the order in which statics of different
    // files are initialised. The quoted names are the keys in the save: renaming one cuts existing
    // saves off from that value.
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(),
                                                        JsonField("startTime", &M::startTime),
                                                        JsonField("durationMinutes", &M::durationMinutes));
    return table;
}

void PlayerLivesProgressionDataModel::Initialise() { dailyRewardedVideoAbility = NewAllowance(); }

void PlayerLivesProgressionDataModel::Validate() {
    // A loaded record may hold no allowance; it gets a new one here because the next line
    // dereferences it.
    if (!dailyRewardedVideoAbility) dailyRewardedVideoAbility = NewAllowance();
    dailyRewardedVideoAbility->Validate();
}

void PlayerLivesProgressionDataModel::RestoreDaily() {
    if (!dailyRewardedVideoAbility) dailyRewardedVideoAbility = NewAllowance();
    dailyRewardedVideoAbility->RestoreDaily();
}

void PlayerLivesProgressionDataModel::OnLifeLost() {
    // The first loss sets the start and later ones leave it alone. With a 30 minute period, losses
    // at 10:00 and 10:10 still bring the next life at 10:30.
    if (!lastLivesUsedTime) lastLivesUsedTime = engine::DateTime::Now().TicksValue();
}

void PlayerLivesProgressionDataModel::OnLifeGained() {
    const auto& config = CurrentPlayerLivesConfig();
    // Reads playerLives as the count after the gain, so the caller updates it first. With a
    // maximum of 5, a count of 4 starts a new period now, while 5 or more clears the stamp.
    if (config && config->enabled && playerLives < config->initialLives)
        lastLivesUsedTime = engine::DateTime::Now().TicksValue();
    else
        lastLivesUsedTime.reset();
}

const engine::JsonFieldTable<PlayerLivesProgressionDataModel>& PlayerLivesProgressionDataModel::JsonFields() {
    using M = PlayerLivesProgressionDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), JsonField("playerLives", &M::playerLives),
        JsonField("lastLivesUsedTime", &M::lastLivesUsedTime),
        JsonField("pendingLifeLossFromLevel", &M::pendingLifeLossFromLevel),
        JsonField("infiniteLives", &M::infiniteLives),
        JsonField("dailyRewardedVideoAbility", &M::dailyRewardedVideoAbility));
    return table;
}

}  // namespace lexiburst
