/*
 * Plays a sound by config or by id through a cached audio manager; the id form looks the config up
 * in a cached database and then calls the config form.
 */
#include "presentation/audio/play_sound_cmd.h"

#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

AudioManager* PlaySoundCmd::Manager() {
    (void)_resetRegistered;
    if (!_manager) _manager = AudioManager::Instance();
    return _manager.Get();
}

std::shared_ptr<VisualDatabaseDataModel> PlaySoundCmd::SoundDatabase() {
    if (auto database = _soundDatabase.lock()) return database;
    auto database = GetVisualDatabaseQry::Execute(VisualDataConstants::SoundConfigDatabase);
    // Held weakly so that this cache does not keep the database alive. A failed lookup stores null
    // and is retried on the next call.
    _soundDatabase = database;
    return database;
}

void PlaySoundCmd::Execute(const std::shared_ptr<SoundConfig>& soundConfig) {
    if (AudioManager* manager = Manager()) manager->Play(soundConfig);
}

void PlaySoundCmd::Execute(std::string_view soundConfigId) {
    if (soundConfigId.empty()) return;
    const auto database = SoundDatabase();
    if (!database) return;
    if (auto config = std::dynamic_pointer_cast<SoundConfig>(database->GetVisualData(soundConfigId))) Execute(config);
}

}  // namespace lexiburst
