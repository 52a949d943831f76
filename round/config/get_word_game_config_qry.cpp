/*
 * Reads the word-game section from the shared game settings on each call, caching nothing, so
 * replaced settings are seen at the next call.
 */
#include "round/config/get_word_game_config_qry.h"

#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

std::shared_ptr<WordGameConfigDataModel> GetWordGameConfigQry::Execute() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->wordGameConfig : nullptr;
}

}  // namespace lexiburst
