#pragma once

#include <functional>
#include <optional>

#include "sdk/ads/core/selection/cpm_floor_settings.h"

namespace bfn {

class IAdUnit;

// The lowest eCPM a unit may accept on its next request; negative for none.
class CpmFloorProvider {
public:
    explicit CpmFloorProvider(IAdUnit* adUnit = nullptr) : adUnit(adUnit) {}
    virtual ~CpmFloorProvider() = default;

    virtual float CpmFloor() { return cpmFloor; }
    virtual void OnLoaded() {}
    virtual void OnFailedToLoad() {}

    float BaseCpmFloor() const { return baseCpmFloor; }
    void SetBaseCpmFloor(float floor) { baseCpmFloor = floor; }
    IAdUnit* AdUnit() const { return adUnit; }

protected:
    float baseCpmFloor = -1.0f;
    float cpmFloor = -1.0f;
    IAdUnit* adUnit;
};

// The floor of a unit of a server-configured slot: its base (the parent's
// last revenue as eCPM in a child slot), stepped along a range or walked
// down a waterfall of prices by the unit's loads and failures.
class CustomAdSlotLayoutCpmFloorProvider final : public CpmFloorProvider {
public:
    explicit CustomAdSlotLayoutCpmFloorProvider(IAdUnit* adUnit) : CpmFloorProvider(adUnit) {}

    // Logs which rule gave the floor.
    float CpmFloor() override;
    void OnLoaded() override;
    void OnFailedToLoad() override;

    const CpmFloorSettings& Settings() const { return settings; }
    void SetSettings(CpmFloorSettings value) { settings = std::move(value); }
    int WaterfallLine() const { return waterfallLine; }
    int RangeAdjustmentSteps() const { return rangeAdjustmentSteps; }

private:
    CpmFloorSettings settings;
    int waterfallLine = 0;
    int rangeAdjustmentSteps = 0;
};

// A floor read from a function on every request.
class SimpleCpmFloorProvider final : public CpmFloorProvider {
public:
    explicit SimpleCpmFloorProvider(std::function<float()> floor, IAdUnit* adUnit = nullptr)
        : CpmFloorProvider(adUnit), floor(std::move(floor)) {}
    float CpmFloor() override { return floor ? floor() : -1.0f; }

private:
    std::function<float()> floor;
};

}  // namespace bfn
