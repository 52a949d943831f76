/*
 * Maps the level layout records to their JSON names, one table per record. The records nest: a
 * layout holds layers and a tile icon distribution, and a layer holds tiles, so a whole level is
 * described by these four tables together.
 */
#include "host_bridge/game_server/level_bank/layout_data.h"

#include "engine/json/json.h"

namespace lexiburst::level_bank {

const engine::JsonFieldTable<LayoutTileData>& LayoutTileData::JsonFields() {
    // Each table is built once, on the first call, and shared by reference afterwards.
    static const auto table = engine::MakeJsonFields<LayoutTileData>(engine::JsonField("x", &LayoutTileData::x),
                                                                     engine::JsonField("y", &LayoutTileData::y));
    return table;
}

const engine::JsonFieldTable<LayoutLayerData>& LayoutLayerData::JsonFields() {
    static const auto table = engine::MakeJsonFields<LayoutLayerData>(engine::JsonField("tiles", &LayoutLayerData::tiles));
    return table;
}

const engine::JsonFieldTable<TileIconDistributionData>& TileIconDistributionData::JsonFields() {
    // realDistribution and iconsRealDistribution are left out on purpose, so the HasRingInReal
    // family cannot be answered from these JSON fields alone.
    static const auto table = engine::MakeJsonFields<TileIconDistributionData>(
        engine::JsonField("iconsCount", &TileIconDistributionData::iconsCount),
        engine::JsonField("distribution", &TileIconDistributionData::distribution),
        engine::JsonField("iconsDistribution", &TileIconDistributionData::iconsDistribution));
    return table;
}

const engine::JsonFieldTable<LayoutData>& LayoutData::JsonFields() {
    // These names are camelCase, unlike the snake_case ones of the request that carries the
    // layout; the strings are the wire format and do not follow a rename of the members.
    static const auto table = engine::MakeJsonFields<LayoutData>(
        engine::JsonField("levelId", &LayoutData::levelId), engine::JsonField("levelName", &LayoutData::levelName),
        engine::JsonField("tileIconDistribution", &LayoutData::tileIconDistribution),
        engine::JsonField("layers", &LayoutData::layers), engine::JsonField("seeds", &LayoutData::seeds));
    return table;
}

}  // namespace lexiburst::level_bank
