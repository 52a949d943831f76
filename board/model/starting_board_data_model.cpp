#include "board/model/starting_board_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

namespace {

// Board files list a position without a cell as null. The board builds
// from the configured cells only, so such an entry is passed over.
struct ConfiguredCellsCodec {
    static engine::Json Write(const std::vector<ConfigCellDataModel>& cells, engine::JsonWriteContext& ctx) {
        return engine::JsonCodec<std::vector<ConfigCellDataModel>>::Write(cells, ctx);
    }
    static void Read(const engine::Json& json, std::vector<ConfigCellDataModel>& cells) {
        if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
        std::vector<ConfigCellDataModel> read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (json[i].is_null()) continue;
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

}  // namespace

using engine::JsonField;

const engine::JsonFieldTable<ConfigCellDataModel>& ConfigCellDataModel::JsonFields() {
    using M = ConfigCellDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("row", &M::row), JsonField("column", &M::column), JsonField("letters", &M::letters),
        JsonField("locked", &M::locked), JsonField("blocksFallingTiles", &M::blocksFallingTiles),
        JsonField("cellMechanics", &M::cellMechanics), JsonField("tileMechanics", &M::tileMechanics),
        JsonField("forceNullTileData", &M::forceNullTileData));
    return table;
}

const engine::JsonFieldTable<ConfigBoardDataModel>& ConfigBoardDataModel::JsonFields() {
    using M = ConfigBoardDataModel;
    static const auto table = engine::MakeJsonFields<M>(JsonField<ConfiguredCellsCodec>("cells", &M::cells));
    return table;
}

const engine::JsonFieldTable<StartingBoardDataModel>& StartingBoardDataModel::JsonFields() {
    using M = StartingBoardDataModel;
    static const auto table = engine::MakeJsonFields<M>(JsonField("board", &M::board));
    return table;
}

}  // namespace lexiburst
