#include "meta/lives/calculate_lives_gained_while_away_cmd.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/text/date_time.h"
#include "meta/lives/add_player_lives_cmd.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_queries.h"
#include "meta/lives/player_lives_timer_commands.h"

namespace lexiburst {

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::DateTime::TicksPerSecond;

// Whole periods in (M + P) / P: taken through single precision and floored,
// as the refill has always counted them; the smallest int when it is not a
// number an int holds (a period of 0 gives no finite quotient).
int WholePeriods(double minutesPastEnd, int periodMinutes) {
    const double quotient = (minutesPastEnd + periodMinutes) / static_cast<double>(periodMinutes);
    const float single = static_cast<float>(quotient);
    if (!std::isfinite(single)) return INT_MIN;
    const double floored = std::floor(static_cast<double>(single));
    if (floored < INT_MIN || floored > INT_MAX) return INT_MIN;
    return static_cast<int>(floored);
}

}  // namespace

void CalculateLivesGainedWhileAwayCmd::Execute() {
    const auto& config = CurrentPlayerLivesConfig();
    if (!config || !config->enabled) return;
    const auto stamp = GetLastUsedDateTimeQry::Execute();
    if (!stamp) return;
    const int period = config->lifeRefillPeriodInMin;
    // Local ticks, taken wide so that no stamp, however far off, overflows.
    using Wide = __int128;
    const Wide periodEnd = static_cast<Wide>(*stamp) + static_cast<Wide>(period) * static_cast<Wide>(kTicksPerMinute);
    const Wide now = engine::DateTime::Now().TicksValue();
    if (now <= periodEnd) {
        PlayerLivesTimerCommands::StartTimer();
        return;
    }
    const int gained = WholePeriods(static_cast<double>(now - periodEnd) / kTicksPerMinute, period);
    if (gained >= 1) AddPlayerLivesCmd::Execute(gained, AnalyticsContext::Empty());
    if (IsAtMaxLivesQry::Execute()) return;
    PlayerLivesTimerCommands::StartTimer();
}

}  // namespace lexiburst
