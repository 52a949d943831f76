/*
 * Defines how the tutorial config is read from and written to JSON. The three field tables nest:
 * the tutorial holds steps, and a step holds its board and an optional hand. The hand's path goes
 * through CellPathCodec, which handles the array and passes each cell to
 * TutorialCellCoordinateCodec as an object with x and y.
 */
#include "mechanics/tutorial/tutorial_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

engine::Json TutorialCellCoordinateCodec::Write(const engine::Vector2Int& cell, engine::JsonWriteContext&) {
    engine::Json object = engine::Json::object();
    object["x"] = cell.x;
    object["y"] = cell.y;
    return object;
}

void TutorialCellCoordinateCodec::Read(const engine::Json& json, engine::Vector2Int& cell) {
    if (!json.is_object()) engine::json_detail::Mismatch("an object", json);
    // A missing member is not an error and leaves that coordinate as the caller passed it in: an
    // object with only "y" changes just the column.
    if (const auto x = json.find("x"); x != json.end()) engine::JsonCodec<int>::Read(*x, cell.x);
    if (const auto y = json.find("y"); y != json.end()) engine::JsonCodec<int>::Read(*y, cell.y);
}

namespace {

// Carries the per-cell codec over a list: cells (1, 2) and (1, 3) become
// [{"x":1,"y":2},{"x":1,"y":3}]. It is named explicitly in the hand's field table, so it applies
// to that field alone.
struct CellPathCodec {
    static engine::Json Write(const std::vector<engine::Vector2Int>& cells, engine::JsonWriteContext& ctx) {
        engine::Json array = engine::Json::array();
        // The order must be kept, because it is the order in which the hand visits the cells.
        for (const auto& cell : cells) array.push_back(TutorialCellCoordinateCodec::Write(cell, ctx));
        return array;
    }
    static void Read(const engine::Json& json, std::vector<engine::Vector2Int>& cells) {
        if (!json.is_array()) engine::json_detail::Mismatch("an array", json);
        // Sized up front so each cell is read in place, and moved out only once all have been
        // read: a bad cell throws and leaves the caller's path untouched.
        std::vector<engine::Vector2Int> read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) TutorialCellCoordinateCodec::Read(json[i], read[i]);
        cells = std::move(read);
    }
};

}  // namespace

const engine::JsonFieldTable<TutorialStepFtueHandDataModel>& TutorialStepFtueHandDataModel::JsonFields() {
    using M = TutorialStepFtueHandDataModel;
    using engine::JsonField;
    // Starts without a base table, unlike the other two, because this struct has no base class.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("delayBeforeStarting", &M::delayBeforeStarting),
        JsonField("delayBetweenRepeat", &M::delayBetweenRepeat), JsonField("delayAfterInput", &M::delayAfterInput),
        JsonField("waitForHandFadeIn", &M::waitForHandFadeIn), JsonField("handFadeInTime", &M::handFadeInTime),
        JsonField("delayAfterHandFadeIn", &M::delayAfterHandFadeIn),
        JsonField<CellPathCodec>("pathCellCoordinates", &M::pathCellCoordinates),
        JsonField("handMoveTimePerTile", &M::handMoveTimePerTile),
        JsonField("delayBeforeFadingHandOut", &M::delayBeforeFadingHandOut));
    return table;
}

const engine::JsonFieldTable<TutorialStepDataModel>& TutorialStepDataModel::JsonFields() {
    using M = TutorialStepDataModel;
    using engine::JsonField;
    // The quoted names are the format of the packaged config: a member can be renamed freely, but
    // changing its string stops existing configs from filling it.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("startDelay", &M::startDelay),
        JsonField("delayBeforeFlip", &M::delayBeforeFlip), JsonField("endDelay", &M::endDelay),
        JsonField("targetWord", &M::targetWord), JsonField("stepDescription", &M::stepDescription),
        JsonField("stepBoard", &M::stepBoard), JsonField("ftueHand", &M::ftueHand));
    return table;
}

const engine::JsonFieldTable<TutorialDataModel>& TutorialDataModel::JsonFields() {
    using M = TutorialDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("tileBackEnabled", &M::tileBackEnabled),
        JsonField("gridSize", &M::gridSize), JsonField("tutorialSteps", &M::tutorialSteps));
    return table;
}

}  // namespace lexiburst
