/*
 * Answers questions about the lives by reading the saved record and the lives settings afresh on
 * each call, with nothing cached or changed.
 */
#include "meta/lives/player_lives_queries.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_progression_service.h"

namespace lexiburst {

int GetPlayerLivesQry::Execute() { return PlayerLivesProgressionService::ProgressionData()->playerLives; }

int GetMaxLivesQry::Execute() {
    const auto& config = CurrentPlayerLivesConfig();
    return config ? config->initialLives : 0;
}

bool IsAtMaxLivesQry::Execute() {
    const auto& config = CurrentPlayerLivesConfig();
    // An exact match: with a maximum of 5, a count of 6 gives false.
    return config && GetPlayerLivesQry::Execute() == config->initialLives;
}

bool PlayerHasLivesLeftQry::Execute() { return GetPlayerLivesQry::Execute() > 0; }

int GetLivesLostQry::Execute() {
    // Widened before subtracting, since a maximum of INT_MAX less an unset count of -1 would
    // overflow an int. With a maximum of 5, counts of 3 and 7 both give 2.
    const long long lost = static_cast<long long>(GetMaxLivesQry::Execute()) - GetPlayerLivesQry::Execute();
    return static_cast<int>(std::llabs(lost));
}

std::optional<std::int64_t> GetLastUsedDateTimeQry::Execute() {
    try {
        return PlayerLivesProgressionService::ProgressionData()->lastLivesUsedTime;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[GetLastUsedDateTimeQry] ") + e.what());
        return std::nullopt;
    }
}

}  // namespace lexiburst
