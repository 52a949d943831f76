#include "board/hints/board_hints_config_data_model.h"

namespace lexiburst {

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
