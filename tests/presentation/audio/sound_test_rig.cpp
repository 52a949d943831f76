/*
 * Builds the sound set-up that the audio tests share. Install() puts in the recording back-end, a
 * manager made from the test layout and a holder with an empty sound database. It has to run
 * before AddConfig() and Played(), which use the pointers it sets.
 */
#include "tests/presentation/audio/sound_test_rig.h"

#include <cstdint>

namespace lexiburst::test {

void SoundTestRig::Install() {
    auto recording = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move, because AudioOutput becomes the owner. The pointer is good only as
    // long as this back-end stays installed.
    backend = recording.get();
    engine::AudioOutput::SetBackend(std::move(recording));
    manager = AudioLayout::CreateAudioManager(engine::ParseJson(Layout), "test layout");
    soundDatabase = std::make_shared<VisualDatabaseDataModel>();
    soundDatabase->visualDatabaseID = std::string(VisualDataConstants::SoundConfigDatabase);
    databases = engine::SceneObject::Create("VisualDatabases")->AddComponent<VisualDatabaseScriptableObjectManager>();
    databases->visualDatabase.push_back(soundDatabase);
}

std::shared_ptr<engine::AudioClip> SoundTestRig::Clip(const std::string& name, float seconds) {
    // At 1000 samples per second the default 0.1 s gives 100 samples, all of one non-zero value.
    return engine::AudioClip::FromSamples(name, 1000, 1,
                                          std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000), 1000));
}

std::shared_ptr<SoundConfig> SoundTestRig::AddConfig(const std::string& id, const std::string& output,
                                                     SoundPlaybackMode mode) {
    auto config = std::make_shared<SoundConfig>();
    config->visualID = id;
    config->clips = {Clip(id)};
    config->outputIdentifier = output;
    config->playbackMode = mode;
    soundDatabase->visualDataModels.push_back(config);
    return config;
}

std::vector<std::string> SoundTestRig::Played() const { return backend->PlayedClips(); }

}  // namespace lexiburst::test
