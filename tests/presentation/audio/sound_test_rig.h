#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/json/json.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/audio_layout.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "presentation/visual_data/visual_database_scriptable_object_manager.h"

namespace lexiburst::test {

// Sound for a test: a recording back-end, an audio manager with "Music" and
// "Sfx" outputs (Sfx at -3 dB by default), and a sound-config database that
// the test fills. Each config's clips are made in memory, named as given,
// so the back-end's list of played clips reads as the sounds played.
struct SoundTestRig {
    static constexpr const char* Layout = R"({
        "mixer": {"name": "TestMixer", "groups": [
            {"name": "Master", "volumeParameter": "MasterVolume", "volume": 0},
            {"name": "Music", "parent": "Master", "volumeParameter": "MusicVolume", "volume": -6},
            {"name": "Sfx", "parent": "Master", "volumeParameter": "SfxVolume", "volume": -3}]},
        "sources": [
            {"identifier": "Music", "mixerGroup": "Music", "mixerVolumeKey": "MusicVolume"},
            {"identifier": "Sfx", "mixerGroup": "Sfx", "mixerVolumeKey": "SfxVolume"}]})";

    engine::RecordingAudioBackend* backend = nullptr;
    AudioManager* manager = nullptr;
    VisualDatabaseScriptableObjectManager* databases = nullptr;
    std::shared_ptr<VisualDatabaseDataModel> soundDatabase;

    void Install();

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.1f);

    // A config of the given id playing one clip of the same name.
    std::shared_ptr<SoundConfig> AddConfig(const std::string& id, const std::string& output = "Sfx",
                                           SoundPlaybackMode mode = SoundPlaybackMode::OneShot);

    std::vector<std::string> Played() const;
};

}  // namespace lexiburst::test
