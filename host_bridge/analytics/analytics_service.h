#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "foundation/events/engine_events_service.h"
#include "host_bridge/analytics/core_gameplay_data_holder.h"
#include "host_bridge/analytics/game_data_counter.h"
#include "host_bridge/analytics/user_funnel.h"
#include "host_bridge/host/host_service.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/logging/logger.h"

namespace lexiburst {

// The game's analytics service over the host's analytics: the app start and
// first open, typed operations for the round's events, and a suspend and
// resume pair while gameplay loses and regains focus. It keeps the round's
// values on its own object, which host services keep across scene loads.
// Every send is guarded: a failure is logged at error level and never
// reaches the caller. Main thread only.
class AnalyticsService : public engine::Behaviour, public IHostService, public IDisposable {
public:
    // The round as it stood when the app lost focus, sent once it is back.
    struct SuspendData {
        std::int32_t Seed = 0;
        std::int32_t LevelBankId = 0;
        std::string LevelId;
        std::string GameRoundId;
        std::int32_t UserLevel = 0;
        // UTC, round-trip form ("2024-03-05T10:15:30.1234567Z").
        std::string TimeStamp;
    };

    // Adds the round's data holder and counter (once), then sends the app
    // start and, on the very first start, the first-open funnel step.
    void Initialize(std::shared_ptr<bfn::IAnalytics> analytics, std::shared_ptr<bfn::IAppInfoProvider> appInfo,
                    std::shared_ptr<bfn::ILogger<>> logger);

    const std::shared_ptr<bfn::IAnalytics>& Analytics() const { return _analytics; }
    CoreGameplayDataHolder* CoreGameplayData() const { return _coreGameplayDataHolder.Get(); }
    GameDataCounter* GameData() const { return _gameDataCounter.Get(); }

    // The data holder's values; defaults before Initialize.
    std::int32_t Seed() const;
    std::int32_t LevelBankId() const;
    std::string LevelId() const;
    std::string GameRoundId() const;
    std::int32_t UserLevel() const;

    // Focus changes suspend and resume only while this is true.
    void SetState(bool isInGamePlay) { _isInGamePlay = isInGamePlay; }
    void RegisterWithEngineEventsService(EngineEventsService& service);

    // The round's clock for its game length; nothing is sent.
    void GameStart();
    void GameEnd();
    // Keeps the round as it stands; sent when the app is back.
    void Suspended();
    // One main-loop step later: the kept suspension, then "Game_Resume".
    void Resumed();
    void UserFunnel(lexiburst::UserFunnel funnel);
    void PowerupsTransaction(const std::string& type, std::int32_t value, std::int32_t balance,
                             std::int32_t tilesRemaining);
    void RewardsReceived(const std::string& type, std::int32_t value, std::int32_t balance);
    void GameCenter(bool gameCenterEnabled, bool gdprConsentStatus, bool logged);
    void LevelProgression(std::int32_t userLevel);
    void PlayerProgression() {}
    void Dispose() override {}

    std::optional<SuspendData> suspendData;

protected:
    void OnDestroy() override;

private:
    void AppStart();
    void OnFocusChanged(bool hasFocus);
    engine::Routine ResumeRoutine();
    // Runs one send; its failure is logged, never thrown.
    void Guarded(const std::function<void()>& send) const;
    void LogInfo(const std::string& line) const;
    void LogError(const std::string& line) const;

    std::shared_ptr<bfn::IAnalytics> _analytics;
    std::shared_ptr<bfn::ILogger<>> _log;
    engine::Ref<CoreGameplayDataHolder> _coreGameplayDataHolder;
    engine::Ref<GameDataCounter> _gameDataCounter;
    bool _isInGamePlay = false;
    engine::Subscription _focusChanged;
};

}  // namespace lexiburst
