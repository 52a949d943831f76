/*
 * Wraps a word-game config in fresh game settings and makes those the current ones; a null config
 * clears the current settings instead.
 */
#include "tests/board/use_word_game_config.h"

#include <utility>


namespace lexiburst::test {

void UseWordGameConfig(std::shared_ptr<WordGameConfigDataModel> config) {
    if (!config) {
        GameSettingsConfigState::SetConfig(nullptr);
        return;
    }
    auto settings = std::make_shared<GameSettingsConfigDataModel>();
    settings->wordGameConfig = std::move(config);
    GameSettingsConfigState::SetConfig(std::move(settings));
}

}  // namespace lexiburst::test
