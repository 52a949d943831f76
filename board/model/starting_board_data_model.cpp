/*
 * Converts a level's starting board to and from JSON through static field tables. The tables nest:
 * the starting board holds a board, whose cell list passes through a codec that keeps null
 * entries, and each cell's two mechanics maps pass through another that trades an empty map for
 * null. Each table is built on first use and then shared by later calls.
 */
#include "board/model/starting_board_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

namespace {

// Board files list a position without a cell as null, and that entry
// stays none, so a board written back keeps its holes where they were.
struct ConfiguredCellsCodec {
    using Cells = std::vector<std::optional<ConfigCellDataModel>>;
    static engine::Json Write(const Cells& cells, engine::JsonWriteContext& ctx) {
        engine::Json out = engine::Json::array();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]) {
                out.push_back(nullptr);
                continue;
            }
            try {
                out.push_back(engine::JsonCodec<ConfigCellDataModel>::Write(*cells[i], ctx));
            } catch (const engine::JsonError& e) {
                // The index of the failing cell goes along with the error, which would otherwise
                // not tell which entry of the list was at fault.
                throw e.InElement(i);
            }
        }
        return out;
    }
    static void Read(const engine::Json& json, Cells& cells) {
        if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
        // Entries gather in a local vector that replaces the target only after the last one is
        // read, so an error midway leaves the caller's cells as they were.
        Cells read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (json[i].is_null()) {
                // An entry of none still takes up its place, so later cells keep their index:
                // [cell, null, cell] reads as three entries.
                read.emplace_back();
                continue;
            }
            // A fresh cell for each entry starts from the member defaults, so no value can carry
            // over from the entry before.
            ConfigCellDataModel cell;
            try {
                engine::JsonCodec<ConfigCellDataModel>::Read(json[i], cell);
            } catch (const engine::JsonError& e) {
                throw e.InElement(i);
            }
            read.push_back(std::move(cell));
        }
        cells = std::move(read);
    }
};

// A mechanics map with no entry is written as null; null reads as empty.
struct MechanicMapCodec {
    using Map = nlohmann::ordered_map<std::string, int>;
    static constexpr bool nullable = true;
    static engine::Json Write(const Map& map, engine::JsonWriteContext& ctx) {
        if (map.empty()) return nullptr;
        return engine::JsonCodec<Map>::Write(map, ctx);
    }
    static void Read(const engine::Json& json, Map& map) {
        if (json.is_null()) {
            // Null empties the map instead of leaving it alone, so entries the target held before
            // the read do not survive.
            map.clear();
            return;
        }
        engine::JsonCodec<Map>::Read(json, map);
    }
};

}  // namespace

using engine::JsonField;

const engine::JsonFieldTable<ConfigCellDataModel>& ConfigCellDataModel::JsonFields() {
    using M = ConfigCellDataModel;
    // The quoted names are the keys in the stored data: changing one breaks the match with data
    // already written, while a member can be renamed without touching the format.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("row", &M::row), JsonField("column", &M::column), JsonField("letters", &M::letters),
        JsonField("locked", &M::locked), JsonField("blocksFallingTiles", &M::blocksFallingTiles),
        JsonField<MechanicMapCodec>("cellMechanics", &M::cellMechanics),
        JsonField<MechanicMapCodec>("tileMechanics", &M::tileMechanics),
        JsonField("forceNullTileData", &M::forceNullTileData));
    return table;
}

const engine::JsonFieldTable<ConfigBoardDataModel>& ConfigBoardDataModel::JsonFields() {
    using M = ConfigBoardDataModel;
    // The codec is named explicitly so that the list goes through the null-keeping code above.
    static const auto table = engine::MakeJsonFields<M>(JsonField<ConfiguredCellsCodec>("cells", &M::cells));
    return table;
}

const engine::JsonFieldTable<StartingBoardDataModel>& StartingBoardDataModel::JsonFields() {
    using M = StartingBoardDataModel;
    static const auto table = engine::MakeJsonFields<M>(JsonField("board", &M::board));
    return table;
}

}  // namespace lexiburst
