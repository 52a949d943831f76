#pragma once

#include <optional>
#include <vector>

#include "board/tiles/tile_highlight_colour_config_data_models.h"
#include "engine/json/json_fields.h"
#include "mechanics/visuals/mechanics_visual_data.h"

namespace lexiburst {

// The kinds whose look lies wholly in their templates: their records carry
// only what every mechanic kind carries.
template <typename Self>
struct PlainMechanicVisualData : MechanicsVisualData {
    static const engine::JsonFieldTable<Self>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Self>(MechanicsVisualData::JsonFields());
        return table;
    }
};
struct BoxMechanicVisualData : PlainMechanicVisualData<BoxMechanicVisualData> {};
struct AppleMechanicVisualData : PlainMechanicVisualData<AppleMechanicVisualData> {};
struct IceMechanicVisualData : PlainMechanicVisualData<IceMechanicVisualData> {};
struct BlockedMechanicVisualData : PlainMechanicVisualData<BlockedMechanicVisualData> {};
struct ScannerMechanicVisualData : PlainMechanicVisualData<ScannerMechanicVisualData> {};
struct CameraMechanicVisualData : PlainMechanicVisualData<CameraMechanicVisualData> {};

// How a traced letter apple is tinted, one entry per word state (see
// TileHighlightColourConfigDataModel).
struct LetterAppleMechanicVisualData : MechanicsVisualData {
    std::optional<std::vector<TileHighlightColourConfigDataModel>> tileHighlightColours;

    static const engine::JsonFieldTable<LetterAppleMechanicVisualData>& JsonFields();
};

}  // namespace lexiburst
