/*
 * Sends the game's analytics events, filling in round values from the data holder it adds to its
 * own scene object. Each send goes through Guarded, which turns a missing analytics object or an
 * exception into a log line. Focus changes take a second path: losing focus during gameplay stores
 * a snapshot of the round, and regaining it starts a routine that sends the snapshot and then a
 * resume event. Initialize has to run first, since until then there is nothing to send through.
 */
#include "host_bridge/analytics/analytics_service.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"

namespace lexiburst {

void AnalyticsService::Initialize(std::shared_ptr<bfn::IAnalytics> analytics,
                                  std::shared_ptr<bfn::IAppInfoProvider> appInfo,
                                  std::shared_ptr<bfn::ILogger<>> logger) {
    // A repeated Initialize keeps a living holder and counter, but replaces analytics and logger
    // and sends the app start again.
    if (!_coreGameplayDataHolder)
        _coreGameplayDataHolder =
            engine::Ref<CoreGameplayDataHolder>(sceneObject()->AddComponent<CoreGameplayDataHolder>());
    if (!_gameDataCounter)
        _gameDataCounter = engine::Ref<GameDataCounter>(sceneObject()->AddComponent<GameDataCounter>());
    _analytics = std::move(analytics);
    _log = std::move(logger);
    // Comes after both pointers are set: sent earlier, it would fail in Guarded for want of
    // analytics and be lost.
    AppStart();
    if (appInfo && appInfo->FirstStartup()) UserFunnel(lexiburst::UserFunnel::first_app_open);
}

std::int32_t AnalyticsService::Seed() const {
    const auto* holder = CoreGameplayData();
    return holder ? holder->Seed : 0;
}

std::int32_t AnalyticsService::LevelBankId() const {
    const auto* holder = CoreGameplayData();
    return holder ? holder->LevelBankId : 0;
}

std::string AnalyticsService::LevelId() const {
    const auto* holder = CoreGameplayData();
    return holder ? holder->LevelId : std::string();
}

std::string AnalyticsService::GameRoundId() const {
    const auto* holder = CoreGameplayData();
    return holder ? holder->GameRoundId : std::string();
}

std::int32_t AnalyticsService::UserLevel() const {
    const auto* holder = CoreGameplayData();
    return holder ? holder->UserLevel : 0;
}

void AnalyticsService::RegisterWithEngineEventsService(EngineEventsService& service) {
    // The handler captures this, so the subscription has to end with the object; OnDestroy resets
    // it.
    _focusChanged = service.FocusChanged.Add([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void AnalyticsService::OnDestroy() { _focusChanged.Reset(); }

void AnalyticsService::AppStart() {
    Guarded([this] { _analytics->SendWordGame_AppStartEvent(bfn::AnalyticsContentData()); });
}

void AnalyticsService::UserFunnel(lexiburst::UserFunnel funnel) {
    const std::string name = UserFunnelName(funnel);
    LogInfo("[AnalyticsService] User funnel: " + name);
    Guarded([&] { _analytics->SendWordGame_UserFunnelEvent(bfn::AnalyticsContentData(), name); });
}

void AnalyticsService::GameStart() {
    LogInfo("[AnalyticsService] Game start");
    if (auto* holder = CoreGameplayData()) holder->GameStarted();
}

void AnalyticsService::GameEnd() {
    LogInfo("[AnalyticsService] Game end");
    if (auto* holder = CoreGameplayData()) holder->GameEnded();
}

void AnalyticsService::PowerupsTransaction(const std::string& type, std::int32_t value, std::int32_t balance,
                                           std::int32_t tilesRemaining) {
    LogInfo("[AnalyticsService] PowerupsTransaction");
    // The getters run inside the guarded call, so the round's values are those at sending time and
    // an exception from them is logged too.
    Guarded([&] {
        _analytics->SendWordGame_PowerupsTransactionEvent(bfn::AnalyticsContentData(), Seed(), LevelBankId(),
                                                          LevelId(), GameRoundId(), type, value, balance,
                                                          tilesRemaining);
    });
}

void AnalyticsService::RewardsReceived(const std::string& type, std::int32_t value, std::int32_t balance) {
    LogInfo("[AnalyticsService] Rewards received");
    Guarded([&] {
        _analytics->SendWordGame_RewardReceivedEvent(bfn::AnalyticsContentData(), Seed(), LevelBankId(), LevelId(),
                                                     GameRoundId(), type, value, balance);
    });
}

void AnalyticsService::GameCenter(bool gameCenterEnabled, bool gdprConsentStatus, bool logged) {
    LogInfo("[AnalyticsService] Game Center event");
    Guarded([&] {
        _analytics->SendWordGame_GameCenterEvent(bfn::AnalyticsContentData(), gameCenterEnabled, gdprConsentStatus,
                                                 logged);
    });
}

void AnalyticsService::LevelProgression(std::int32_t userLevel) {
    LogInfo("[AnalyticsService] Level progression " + std::to_string(userLevel));
    Guarded([&] {
        // If the counter is gone, the event still goes out, with 0 attempts.
        const auto* counter = GameData();
        _analytics->SendWordGame_LevelProgressionEvent(bfn::AnalyticsContentData(), Seed(), LevelBankId(), LevelId(),
                                                       GameRoundId(), userLevel,
                                                       counter ? counter->AttemptsOnCurrentLevel() : 0);
    });
}

void AnalyticsService::OnFocusChanged(bool hasFocus) {
    // If gameplay ends while the app is out of focus, the return is ignored here and the snapshot
    // stays until a later resume.
    if (!_isInGamePlay) return;
    if (hasFocus)
        Resumed();
    else
        Suspended();
}

void AnalyticsService::Suspended() {
    LogInfo("[AnalyticsService] Game suspended");
    Guarded([this] {
        // One snapshot is kept: a second suspension overwrites one not yet sent. The time is taken
        // now, since the event goes out only after the return.
        suspendData = SuspendData{Seed(),        LevelBankId(), LevelId(), GameRoundId(),
                                  UserLevel(),   engine::DateTime::UtcNow().ToRoundTripString()};
    });
}

void AnalyticsService::Resumed() {
    LogInfo("[AnalyticsService] Game resumed");
    StartRoutine(ResumeRoutine());
}

engine::Routine AnalyticsService::ResumeRoutine() {
    co_await engine::NextFrame{};
    try {
        if (suspendData) {
            const SuspendData suspended = *suspendData;
            bool sent = false;
            Guarded([&] {
                // Uses the stored values, while the resume event below reads the current ones; the
                // two can differ if the round changed in between.
                _analytics->SendWordGame_GameSuspendEvent(bfn::AnalyticsContentData(), suspended.Seed,
                                                          suspended.LevelBankId, suspended.LevelId,
                                                          suspended.GameRoundId, suspended.UserLevel,
                                                          suspended.TimeStamp);
                // Reached only if the send did not throw; Guarded swallows the exception, so this
                // flag is how the routine learns of a failure.
                sent = true;
            });
            // A suspension whose report failed waits for the next resume.
            if (sent) suspendData.reset();
        }
        Guarded([this] {
            _analytics->SendWordGame_GameResumeEvent(bfn::AnalyticsContentData(), Seed(), LevelBankId(), LevelId(),
                                                     GameRoundId(), UserLevel());
        });
    } catch (const std::exception& e) {
        LogError(e.what());
    }
}

void AnalyticsService::Guarded(const std::function<void()>& send) const {
    try {
        // Thrown inside the try, so a missing analytics object is logged like any failed send.
        if (!_analytics) throw std::logic_error("The analytics service has no analytics");
        send();
    } catch (const std::exception& e) {
        LogError(e.what());
    } catch (...) {
        LogError("an unknown failure");
    }
}

void AnalyticsService::LogInfo(const std::string& line) const {
    if (!_log) return;
    // A null handler means the line is dropped.
    if (const bfn::ILogHandler* info = _log->Info()) info->Log(line);
}

void AnalyticsService::LogError(const std::string& line) const {
    // Errors fall back to the engine log when no logger is set, whereas LogInfo stays silent.
    if (!_log) {
        engine::Log::Error("[AnalyticsService] " + line);
        return;
    }
    if (const bfn::ILogHandler* error = _log->Error()) error->Log(line);
}

}  // namespace lexiburst
