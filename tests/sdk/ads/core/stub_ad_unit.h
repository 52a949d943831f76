/*
 * Gives tests an ad unit whose state is set by hand: tests write the public fields and the getters
 * report them straight back. Request, CheckIfExpired and Destroy do nothing, so loading and loaded
 * change only when a test sets them. UnitWithAd builds one for tests that care about revenue alone
 * and hands it back as the plain interface.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/core/units/ad_unit.h"

namespace bfn_test {

// A unit that holds one ad and does nothing else: what the pacing rules
// read of the unit under check, and what the debug screen shows of a unit
// (its mediation, id, network, and whether it is loading or loaded).
class StubAdUnit final : public bfn::IAdUnit {
public:
    explicit StubAdUnit(bfn::AdInfo info) : info(std::move(info)) {}

    const std::shared_ptr<bfn::IAdUnitSettings>& Settings() const override { return settings; }
    bool IsConfigured() const override { return true; }
    bool IsLoading() const override { return loading; }
    bool IsLoaded() const override { return loaded; }
    void SetIsLoaded(bool value) override { loaded = value; }
    // Tag and AdSlotId both return text, which nothing writes, so both are empty; SetAdSlotId
    // drops its argument.
    const std::string& Tag() const override { return text; }
    const std::string& AdUnitId() const override { return info.AdUnitId; }
    const bfn::AdInfo& AdInfo() const override { return info; }
    double RankingRevenue() const override { return info.Revenue; }
    std::string RankingRevenueDescription() const override { return ""; }
    const std::string& Mediation() const override { return mediation; }
    std::string AnalyticsType() const override { return "interstitial"; }
    // Fixed at -1 even when a floor provider has been set; the provider is kept but not asked.
    float CpmFloor() const override { return -1.0f; }
    const std::shared_ptr<bfn::CpmFloorProvider>& CpmFloorProvider() const override { return floors; }
    void SetCpmFloorProvider(std::shared_ptr<bfn::CpmFloorProvider> provider) override { floors = std::move(provider); }
    std::int32_t FunnelId() const override { return funnelId; }
    void SetFunnelId(std::int32_t id) override { funnelId = id; }
    const std::string& AdSlotId() const override { return text; }
    void SetAdSlotId(std::string) override {}
    const std::shared_ptr<bfn::AdStats::RequestSlotId>& RequestSlotId() const override { return requestSlotId; }
    void SetRequestSlotId(std::shared_ptr<bfn::AdStats::RequestSlotId> id) override { requestSlotId = std::move(id); }
    const engine::DateTime& RequestStartedTime() const override { return started; }
    void Request(int) override {}
    void CheckIfExpired() override {}
    // The callback runs before Show returns. An empty one is skipped, and loaded keeps its value,
    // so the same stub can be shown again.
    void Show(ShowCallback callback) override {
        if (callback) callback(true);
    }
    void Destroy() override {}
    std::string ToString() const override { return "(stub,\"" + info.AdUnitId + "\",int)"; }

    bfn::AdInfo info;
    std::string mediation;
    bool loading = false;
    // A new stub counts as loaded, so a test that wants an idle or loading unit has to clear this.
    bool loaded = true;
    std::int32_t funnelId = 7;

private:
    // The getters return references, so these values have to live as members even where they stay
    // empty.
    std::string text;
    std::shared_ptr<bfn::IAdUnitSettings> settings;
    std::shared_ptr<bfn::CpmFloorProvider> floors;
    std::shared_ptr<bfn::AdStats::RequestSlotId> requestSlotId;
    engine::DateTime started;
};

// The id and network are the same for each unit made here, so two of them differ in revenue only,
// and RankingRevenue gives that number back unscaled.
inline std::shared_ptr<bfn::IAdUnit> UnitWithAd(double revenue) {
    bfn::AdInfo info;
    info.AdUnitId = "stub";
    info.NetworkName = "net";
    info.Revenue = revenue;
    return std::make_shared<StubAdUnit>(info);
}

}  // namespace bfn_test
