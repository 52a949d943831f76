#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst::level_bank {

// One tile's place in its layer.
struct LayoutTileData {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static const engine::JsonFieldTable<LayoutTileData>& JsonFields();
};

struct LayoutLayerData {
    std::vector<LayoutTileData> tiles;

    static const engine::JsonFieldTable<LayoutLayerData>& JsonFields();
};

// Which tile icon kinds a layout uses, one flag per kind by index. The real
// distribution is worked out by the editor and never travels.
struct TileIconDistributionData {
    enum IconKind { Ring = 0, Stick = 1, Sign = 2, Wave = 3, Crown = 4, Petal = 5, Sun = 6, KindCount = 7 };

    std::int32_t iconsCount = 0;
    std::vector<std::int32_t> distribution;
    std::vector<bool> iconsDistribution;
    std::vector<std::int32_t> realDistribution;
    std::vector<bool> iconsRealDistribution;

    // A kind the list is too short to hold reads as not used.
    bool HasRing() const { return Has(iconsDistribution, Ring); }
    bool HasStick() const { return Has(iconsDistribution, Stick); }
    bool HasSign() const { return Has(iconsDistribution, Sign); }
    bool HasWave() const { return Has(iconsDistribution, Wave); }
    bool HasCrown() const { return Has(iconsDistribution, Crown); }
    bool HasPetal() const { return Has(iconsDistribution, Petal); }
    bool HasSun() const { return Has(iconsDistribution, Sun); }
    bool HasRingInReal() const { return Has(iconsRealDistribution, Ring); }
    bool HasStickInReal() const { return Has(iconsRealDistribution, Stick); }
    bool HasSignInReal() const { return Has(iconsRealDistribution, Sign); }
    bool HasWaveInReal() const { return Has(iconsRealDistribution, Wave); }
    bool HasCrownInReal() const { return Has(iconsRealDistribution, Crown); }
    bool HasPetalInReal() const { return Has(iconsRealDistribution, Petal); }
    bool HasSunInReal() const { return Has(iconsRealDistribution, Sun); }

    // Only a list with a flag for every kind describes a distribution.
    bool IsValid() const { return iconsDistribution.size() >= KindCount; }

    static const engine::JsonFieldTable<TileIconDistributionData>& JsonFields();

private:
    static bool Has(const std::vector<bool>& flags, IconKind kind) {
        return static_cast<std::size_t>(kind) < flags.size() && flags[kind];
    }
};

// A saved level's layout: stacked layers of tiles on a grid.
struct LayoutData {
    std::optional<std::string> levelId;
    std::optional<std::string> levelName;
    std::shared_ptr<TileIconDistributionData> tileIconDistribution;
    std::vector<LayoutLayerData> layers;
    std::vector<std::int32_t> seeds;

    static const engine::JsonFieldTable<LayoutData>& JsonFields();
};

}  // namespace lexiburst::level_bank
