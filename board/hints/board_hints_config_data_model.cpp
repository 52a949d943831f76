/*
 * Maps the two hint configurations to and from JSON through field tables that each extend the base
 * configuration's table. The starting path has a codec of its own, because it is a list of x and y
 * objects in JSON but a list of row and column pairs in memory. Errors found while reading a path
 * pick up the member and the element on their way out, so they tell where the bad value is.
 */
#include "board/hints/board_hints_config_data_model.h"

#include "engine/json/json_fields.h"

namespace lexiburst {
namespace {

// A missing coordinate keeps 0, like any missing member.
std::pair<int, int> ReadCell(const engine::Json& cell) {
    if (!cell.is_object()) engine::json_detail::Mismatch("a grid position object", cell);
    std::pair<int, int> position{0, 0};
    // The row is read from "x" and the column from "y", so {"x": 2, "y": 5} gives row 2, column 5,
    // and {"y": 5} alone gives row 0, column 5.
    for (auto [key, coordinate] : {std::pair{"x", &position.first}, std::pair{"y", &position.second}}) {
        const auto it = cell.find(key);
        if (it == cell.end()) continue;
        try {
            engine::JsonCodec<int>::Read(*it, *coordinate);
        } catch (const engine::JsonError& e) {
            throw e.InMember(key);
        }
    }
    return position;
}

}  // namespace

engine::Json LevelBoardHintsConfigDataModel::CellPathCodec::Write(const std::vector<std::pair<int, int>>& path,
                                                                  engine::JsonWriteContext&) {
    engine::Json cells = engine::Json::array();
    // Must use the same keys as ReadCell, with the row as "x", or a written path would not read
    // back the same.
    for (const auto& [row, column] : path) cells.push_back(engine::Json{{"x", row}, {"y", column}});
    return cells;
}

void LevelBoardHintsConfigDataModel::CellPathCodec::Read(const engine::Json& json,
                                                         std::vector<std::pair<int, int>>& path) {
    if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
    // The cells are collected in a local list and moved to the caller's path only at the end, so
    // an error in one element leaves that path unchanged.
    std::vector<std::pair<int, int>> read;
    read.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            read.push_back(ReadCell(json[i]));
        } catch (const engine::JsonError& e) {
            // A bad "y" in the third cell has already been marked with its key by ReadCell and is
            // marked here with index 2.
            throw e.InElement(i);
        }
    }
    path = std::move(read);
}

const engine::JsonFieldTable<LevelBoardHintsConfigDataModel>& LevelBoardHintsConfigDataModel::JsonFields() {
    using M = LevelBoardHintsConfigDataModel;
    // Built on the first call and shared by later ones. The strings are the JSON keys and do not
    // depend on the member names, so renaming a member leaves the JSON format as it is.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("startingHintEnabled", &M::startingHintEnabled),
        engine::JsonField("delayBeforeStartingHint", &M::delayBeforeStartingHint),
        engine::JsonField("delayBetweenStartingHintPulses", &M::delayBetweenStartingHintPulses),
        engine::JsonField("startingHintPulses", &M::startingHintPulses),
        engine::JsonField("delayAfterStartingHintsFinished", &M::delayAfterStartingHintsFinished),
        engine::JsonField<CellPathCodec>("startingHintCellPath", &M::startingHintCellPath));
    return table;
}

const engine::JsonFieldTable<BoardHintsConfigDataModel>& BoardHintsConfigDataModel::JsonFields() {
    using M = BoardHintsConfigDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("delayBeforeHint", &M::delayBeforeHint),
        JsonField("delayBetweenHintPulses", &M::delayBetweenHintPulses),
        JsonField("delayBetweenTiles", &M::delayBetweenTiles), JsonField("maxTilesToHint", &M::maxTilesToHint),
        JsonField("maxWordLength", &M::maxWordLength),
        JsonField("useInvisibleHandDictionary", &M::useInvisibleHandDictionary));
    return table;
}

}  // namespace lexiburst
