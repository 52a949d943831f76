#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"

namespace bfn {

// What analytics keeps between runs, in "Analytics/AnalyticsData.json":
// the current game round and the number of events sent so far.
class HostAnalyticsData final : public IAnalyticsData {
public:
    static constexpr const char* DataPath = "Analytics/AnalyticsData.json";

    const std::string& GameRoundId() const override { return _gameRoundId; }
    void SetGameRoundId(std::string gameRoundId) override { _gameRoundId = std::move(gameRoundId); }
    std::int32_t EventCounter() const override { return _eventCounter; }
    void SetEventCounter(std::int32_t eventCounter) override { _eventCounter = eventCounter; }

    static std::shared_ptr<HostAnalyticsData> Default() { return std::make_shared<HostAnalyticsData>(); }
    static const engine::JsonFieldTable<HostAnalyticsData>& JsonFields();

private:
    std::string _gameRoundId;
    std::int32_t _eventCounter = 0;
};

}  // namespace bfn
