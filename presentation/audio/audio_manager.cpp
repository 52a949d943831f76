#include "presentation/audio/audio_manager.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

engine::AudioSource* AudioManager::Source() {
    if (!_source && sceneObject()) {
        engine::AudioSource* source = sceneObject()->GetComponent<engine::AudioSource>();
        if (!source) {
            source = sceneObject()->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
        }
        _source = source;
    }
    return _source.Get();
}

void AudioManager::Play(const std::string& sound) {
    if (sound.empty()) return;
    if (engine::AudioSource* source = Source()) {
        source->PlayOneShot(std::make_shared<engine::AudioClip>(engine::AudioClip{sound, 0.0f}));
    }
}

}  // namespace lexiburst
