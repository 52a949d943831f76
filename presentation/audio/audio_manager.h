#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_source.h"
#include "engine/scene/object.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Plays the configured sounds of a scene. A sound is named by its entry; an
// empty name plays nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    // Plays the sound once on the manager's audio source (made when first
    // needed).
    virtual void Play(const std::string& sound);

    engine::AudioSource* Source();

private:
    engine::Ref<engine::AudioSource> _source;
};

// Plays a sound through the scene's audio manager when there is one.
struct PlaySoundCmd {
    static void Execute(const std::string& sound) {
        if (AudioManager* manager = AudioManager::Instance()) manager->Play(sound);
    }
};

}  // namespace lexiburst
