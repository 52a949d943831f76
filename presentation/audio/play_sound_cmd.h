#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "engine/scene/object.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_config.h"
#include "presentation/visual_data/visual_database_data_model.h"

namespace lexiburst {

// The one-line entry to sound. The audio manager and the sound-config
// database are found once and held; each is found again once it is gone
// (the manager destroyed, the database dropped with its scene).
struct PlaySoundCmd {
    static void Execute(const std::shared_ptr<SoundConfig>& soundConfig);
    // An empty id, or one the database lacks, plays nothing.
    static void Execute(std::string_view soundConfigId);

    static AudioManager* Manager();
    static std::shared_ptr<VisualDatabaseDataModel> SoundDatabase();

private:
    static inline engine::Ref<AudioManager> _manager;
    static inline std::weak_ptr<VisualDatabaseDataModel> _soundDatabase;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _manager = nullptr;
        _soundDatabase.reset();
    });
};

}  // namespace lexiburst
