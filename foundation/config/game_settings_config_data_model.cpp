/*
 * Ties each settings section to a JSON key spelled like its member, in a table built on first use.
 * A new section needs both a member in the record and an entry here.
 */
#include "foundation/config/game_settings_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<GameSettingsConfigDataModel>& GameSettingsConfigDataModel::JsonFields() {
    using M = GameSettingsConfigDataModel;
    // No base table is passed, unlike in GameConfigDataModel: this record has no enabled or
    // version field of its own at the top level.
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("wordGameConfig", &M::wordGameConfig), engine::JsonField("legalConfig", &M::legalConfig),
        engine::JsonField("rateUsConfig", &M::rateUsConfig), engine::JsonField("rewardsConfig", &M::rewardsConfig),
        engine::JsonField("dynamicDifficultyConfig", &M::dynamicDifficultyConfig),
        engine::JsonField("roadmapConfig", &M::roadmapConfig), engine::JsonField("adsConfig", &M::adsConfig),
        engine::JsonField("localNotificationsConfig", &M::localNotificationsConfig),
        engine::JsonField("playerLivesConfig", &M::playerLivesConfig),
        engine::JsonField("chestsConfig", &M::chestsConfig));
    return table;
}

}  // namespace lexiburst
