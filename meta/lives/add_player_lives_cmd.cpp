/*
 * Credits lives to the shared progression record, capped at the configured maximum, then informs
 * the save, the listeners and the analytics. The count is final before OnLifeGained and
 * OnLivesChanged go out, so listeners read the new value.
 */
#include "meta/lives/add_player_lives_cmd.h"

#include <climits>

#include "engine/core/log.h"
#include "host_bridge/analytics/send_item_transaction_event_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_constants.h"
#include "meta/lives/player_lives_progression_service.h"
#include "meta/lives/player_lives_timer_commands.h"

namespace lexiburst {

namespace {

bool IsEmpty(const AnalyticsContext& c) {
    return c.Item.empty() && c.Source.empty() && c.Detail.empty() && c.Amount == 0 && c.Balance == 0;
}

}  // namespace

void AddPlayerLivesCmd::Execute(int livesToAdd, AnalyticsContext analyticsContext) {
    const auto& config = CurrentPlayerLivesConfig();
    if (!config) {
        engine::Log::Error("[AddPlayerLivesCmd] No lives config: " + std::to_string(livesToAdd) + " lives not added");
        return;
    }
    const auto& data = PlayerLivesProgressionService::ProgressionData();
    // Summed in long long because an int sum could overflow: 2147483647 + 1 is brought back to
    // INT_MAX here and then cut to initialLives.
    const long long sum = static_cast<long long>(data->playerLives) + livesToAdd;
    data->playerLives = static_cast<int>(sum < INT_MIN ? INT_MIN : sum > INT_MAX ? INT_MAX : sum);
    if (data->playerLives >= config->initialLives) {
        data->playerLives = config->initialLives;
        PlayerLivesTimerCommands::StopTimer();
    }
    data->OnLifeGained();
    PlayerLivesProgressionService::ProgressionService().MarkSaveDirty(false);
    PlayerLivesEvents::OnLivesChanged.Raise();
    if (IsEmpty(analyticsContext)) return;
    analyticsContext.Balance = data->playerLives;
    // Amount is the number asked for, before the cap, while Balance is the count after it.
    analyticsContext.Amount = livesToAdd;
    SendItemTransactionEventCmd::Execute(analyticsContext);
}

}  // namespace lexiburst
