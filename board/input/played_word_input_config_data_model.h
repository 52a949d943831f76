#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// Which traced words the input accepts beyond the dictionary's say.
struct PlayedWordInputConfigDataModel : BaseConfigDataModel {
    // Only words that can currently be found on the board count.
    bool onlyAllowWordsOnBoard = false;
    // With the above: the traced path must also start the path of such a word.
    bool onlyAllowCorrectTilePaths = false;

    static const engine::JsonFieldTable<PlayedWordInputConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
