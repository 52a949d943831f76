/*
 * Turns an audio layout in JSON into a live AudioManager with one child source per output. The
 * overload taking a resource name loads the JSON and passes it to the other, which reads the mixer
 * first and then checks the sources against it. The scene object stays inactive until its manager
 * is filled in. A manager is returned even when the layout is unusable, so the failure shows in
 * the log and not in the return value.
 */
#include "presentation/audio/audio_layout.h"

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"

namespace lexiburst {

namespace {

struct SourceLayout {
    std::string identifier;
    std::string mixerGroup;
    std::string mixerVolumeKey;
};

// A missing member and one that is not a string both give an empty string, which leaves the caller
// a single case to test.
std::string Member(const engine::Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The outputs, or none with the reason.
std::optional<std::vector<SourceLayout>> ReadSources(const engine::Json& layout, const engine::AudioMixer& mixer,
                                                     std::string& error) {
    // All or nothing: the first bad entry discards the sources already read. The volume key is not
    // checked here, so an entry without one is still accepted.
    const auto sources = layout.find("sources");
    if (sources == layout.end() || !sources->is_array()) {
        error = "no \"sources\" array";
        return std::nullopt;
    }
    std::vector<SourceLayout> result;
    for (std::size_t i = 0; i < sources->size(); ++i) {
        const engine::Json& entry = (*sources)[i];
        SourceLayout source;
        // An entry that is not an object leaves all three strings empty and is rejected by the
        // identifier test below.
        if (entry.is_object())
            source = {Member(entry, "identifier"), Member(entry, "mixerGroup"), Member(entry, "mixerVolumeKey")};
        if (source.identifier.empty() || !mixer.FindGroup(source.mixerGroup)) {
            error = "source " + std::to_string(i) + ": needs an \"identifier\" and a \"mixerGroup\" of the mixer";
            return std::nullopt;
        }
        result.push_back(std::move(source));
    }
    return result;
}

}  // namespace

AudioManager* AudioLayout::CreateAudioManager(std::string_view resourceName) {
    engine::Json layout;
    try {
        // When nothing is loaded, layout stays null, and the overload called below reports it as
        // "no audio layout".
        if (auto json = engine::Resources::LoadJson(resourceName)) layout = std::move(*json);
    } catch (const std::exception& e) {
        engine::Log::Error("[Audio] " + std::string(resourceName) + ": " + e.what());
    }
    return CreateAudioManager(layout, resourceName);
}

AudioManager* AudioLayout::CreateAudioManager(const engine::Json& layout, std::string_view layoutName) {
    std::string error;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::optional<std::vector<SourceLayout>> sources;
    if (!layout.is_object()) {
        error = "no audio layout";
    } else if ((mixer = engine::AudioMixer::FromJson(layout.value("mixer", engine::Json()), error))) {
        sources = ReadSources(layout, *mixer, error);
    }
    // An empty sources covers all three failures: a layout that is no object, an unreadable mixer
    // and a bad source list.
    if (!sources) engine::Log::Error("[Audio] " + std::string(layoutName) + ": " + error + "; sounds are off");

    engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
    // The manager builds its lookup map from audioSourceMappings in Initialise, so it must not
    // wake before the mixer and mappings below are set.
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->dontDestroyOnLoad = true;
    if (sources) {
        manager->gameMixer = mixer;
        for (const SourceLayout& layoutSource : *sources) {
            auto* source = engine::SceneObject::Create(layoutSource.identifier + "Source", object)
                               ->AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
            // ReadSources has already found this group in the same mixer. The mapping's
            // defaultVolume stays 0 until AudioManager::Initialise reads it from the mixer.
            manager->audioSourceMappings.push_back(
                {layoutSource.identifier, mixer->FindGroup(layoutSource.mixerGroup), source, layoutSource.mixerVolumeKey});
        }
    }
    object->SetActive(true);
    return manager;
}

}  // namespace lexiburst
