/*
 * Keeps an ad slot filled by requesting its units one after another. Load starts or continues a
 * pass, and `position` marks the unit last tried, with -1 meaning that no pass is under way. Unit
 * events drive the rest: a failure calls Load again for the next unit, a load resets the pass, and
 * an ad that expires, hides or fails to display triggers a refill. When a pass runs out of units,
 * a coroutine waits and calls Load once more.
 */
#include "sdk/ads/core/slots/ad_slot_loader.h"

#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

void LogWarning(const std::string& message) {
    if (const ILogHandler* warning = Log::Logger()->Warning()) warning->Log(message);
}

}  // namespace

AdSlotLoader::AdSlotLoader(AdManager& manager, std::string slotName, std::string label,
                           std::shared_ptr<IAdSlotLayout> slotLayout)
    : adManager(manager),
      name(std::move(slotName)),
      kindLabel(std::move(label)),
      layout(std::move(slotLayout)),
      requestSlotId(std::make_shared<AdStats::RequestSlotId>()) {
    // The units receive the shared id object rather than its text, so the id generated next, and
    // each later one, reaches them without another call.
    ReloadAdUnits();
    requestSlotId->Generate();
}

AdSlotLoader::~AdSlotLoader() { *alive = false; }

bool AdSlotLoader::IsLoading() const {
    for (const auto& unit : units)
        if (unit->IsLoading()) return true;
    return false;
}

bool AdSlotLoader::IsLoaded() const {
    for (const auto& unit : units)
        if (unit->IsLoaded()) return true;
    return false;
}

void AdSlotLoader::ReloadAdUnits() {
    if (!layout) return;
    layout->Reload();
    units = layout->AdUnits();
    unitHandlers.clear();
    for (const auto& unit : units) {
        // try_emplace leaves an existing count alone, so a reload does not forgive earlier
        // failures. Counts go by ad unit id and thus carry over to a rebuilt unit with the same
        // id.
        if (unit->IsConfigured()) failureCounts.try_emplace(unit->AdUnitId(), 0);
        unit->SetRequestSlotId(requestSlotId);
        unit->SetAdSlotId(name);
        auto& handlers = unitHandlers[unit.get()];
        handlers[0] = unit->OnLoaded.Add([this](IAdUnit& u, const AdInfo& info) { OnUnitLoaded(u, info); });
        handlers[1] = unit->OnFailedToLoad.Add([this](IAdUnit& u, const ErrorInfo&) { OnUnitFailedToLoad(u); });
        handlers[2] = unit->OnExpired.Add([this](IAdUnit&) { Load(); });
        handlers[3] = unit->OnFailedToDisplay.Add([this](IAdUnit&, const ErrorInfo&) { Load(); });
        handlers[4] = unit->OnHidden.Add([this](IAdUnit&, const AdInfo&) { Load(); });
    }
}

std::int32_t AdSlotLoader::FailureCount(const IAdUnit& unit) const {
    const auto it = failureCounts.find(unit.AdUnitId());
    return it == failureCounts.end() ? 0 : it->second;
}

bool AdSlotLoader::HitRequestLimit(const IAdUnit& unit) const {
    const std::int32_t limit = unit.Settings() ? unit.Settings()->RequestCountLimit() : -1;
    // With a limit of 3, a unit is still requested after 2 failures and skipped after the third. A
    // limit of 0 skips it from the start.
    return limit != -1 && FailureCount(unit) >= limit;
}

void AdSlotLoader::ResetRequestLimit() {
    LogInfo("[BFNSDK][Ads] Reseting request limits for ad slot \"" + name + "\"");
    // Only the counts change here; the units are tried again at the next Load.
    for (auto& [id, count] : failureCounts) count = 0;
}

void AdSlotLoader::Load() {
    // Makes extra calls harmless: events, the retry timer and outside callers can all call Load
    // without starting a second request.
    if (IsLoading() || IsLoaded()) return;
    // The units are reloaded only between passes, so that `position` keeps pointing into the same
    // list while a pass is under way.
    if (position == -1) ReloadAdUnits();
    bool anyConfigured = false;
    bool allAtLimit = true;
    for (const auto& unit : units) {
        if (unit->IsConfigured()) anyConfigured = true;
        if (!HitRequestLimit(*unit)) allAtLimit = false;
    }
    if (!anyConfigured) {
        LogInfo("[BFNSDK][Ads] Ad slot \"" + name + "\" has no adunits configured");
        return;
    }
    if (allAtLimit) {
        LogInfo("[BFNSDK][Ads] Ad slot \"" + name + "\" load skipped due to all adunits hit request limit");
        // No retry timer is started on this path; the next Load begins a new pass with freshly
        // reloaded units.
        position = -1;
        return;
    }
    // A throttled call leaves `position` alone, so a later Load goes on with the unit after the
    // last one tried.
    if (throttler && throttler->ShouldThrottle()) {
        LogWarning("[BFNSDK][Ads] Ad slot \"" + name + "\" skipped due to memory pressure");
        auto payload = std::make_shared<AnalyticsDictionary>();
        payload->Set("ad_slot_id", name);
        payload->Set("request_slot_id", requestSlotId->Get());
        if (const auto analytics = adManager.Proxy()->Analytics())
            AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdRequestThrottled, payload);
        return;
    }
    // A copy: a unit's request may answer at once and reload the list.
    const AdUnitList pass = units;
    // With 3 units, the first Load moves from -1 to 0. If unit 0 fails, the nested Load moves on
    // to 1, and after unit 2 fails the position becomes 3, which ends the pass.
    ++position;
    while (position >= 0 && position < static_cast<int>(pass.size())) {
        const std::shared_ptr<IAdUnit> unit = pass[static_cast<std::size_t>(position)];
        if (!unit->IsConfigured())
            LogInfo("[BFNSDK][Ads] Ad slot \"" + name + "\" adunit " + unit->ToString() + " not configured");
        const bool hit = HitRequestLimit(*unit);
        const std::int32_t limit = unit->Settings() ? unit->Settings()->RequestCountLimit() : -1;
        LogInfo("[BFNSDK][Ads] Ad slot \"" + name + "\" adunit " + unit->ToString() + " request limit (" +
                std::to_string(FailureCount(*unit)) + " < " + std::to_string(limit) + ") -> " +
                (hit ? "False" : "True"));
        if (!hit) {
            unit->Request(retryCount);
            // Returns at once because a request answered inside the call may already have moved
            // `position` through a nested Load.
            return;
        }
        ++position;
    }
    position = -1;
    StartRetryTimer();
}

void AdSlotLoader::StartRetryTimer() {
    if (retryPending) return;
    retryPending = true;
    // Raised before the wait is looked up, so the first back-off is asked for with 1. The count
    // also goes into the requests of the next pass and returns to 0 after a load.
    ++retryCount;
    const float wait = adManager.ConfigManager().GetRetryRequestTimeout(retryCount, name);
    LogInfo("[BFNSDK][Ads] Ad slot (\"" + name + "\"," + kindLabel + ") retry request in " +
            engine::FormatInvariant(wait) + " seconds");
    adManager.RoutineHost().StartCoroutine(RetryAfter(wait));
}

engine::Routine AdSlotLoader::RetryAfter(float seconds) {
    // The coroutine holds its own reference to the flag, since the loader may be destroyed during
    // the wait. No member may be touched before the check below.
    const std::shared_ptr<bool> stillHere = alive;
    co_await engine::WaitForSecondsRealtime{static_cast<double>(seconds)};
    if (!*stillHere) co_return;
    // Cleared before Load, because a pass that ends inside that call must be able to start the
    // next timer.
    retryPending = false;
    Load();
}

void AdSlotLoader::OnUnitLoaded(IAdUnit& unit, const AdInfo& info) {
    // All state is reset before listeners run, so one that calls back into the loader finds the
    // next cycle ready to start.
    requestSlotId->Generate();
    position = -1;
    retryCount = 0;
    failureCounts[unit.AdUnitId()] = 0;
    if (unit.CpmFloorProvider()) unit.CpmFloorProvider()->OnLoaded();
    OnLoaded.Raise(info);
}

void AdSlotLoader::OnUnitFailedToLoad(IAdUnit& unit) {
    if (unit.CpmFloorProvider()) unit.CpmFloorProvider()->OnFailedToLoad();
    // Counted before Load, whose limit checks must already include this failure.
    ++failureCounts[unit.AdUnitId()];
    Load();
}

}  // namespace bfn
