/*
 * Looks clips up by name in a cache shared by the whole program, and reads and decodes them on a
 * miss. Failures come back from the reader as text, are logged, and are cached as null. One lock
 * covers both the lookup and the load.
 */
#include "engine/audio/audio_clip_resources.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // none for a clip that failed
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Forgetting the failed names too means they are tried again after a reset. Clips still held
// elsewhere live on through their shared pointers.
const bool kReset = ResetRegistry::Register([] {
    std::lock_guard lock(Cache().mutex);
    Cache().clips.clear();
});

std::shared_ptr<AudioClip> Read(const std::string& name, std::string& error) {
    std::optional<std::vector<unsigned char>> bytes;
    try {
        bytes = Resources::LoadBytes(name);
    } catch (const std::invalid_argument& e) {
        error = e.what();
        return nullptr;
    }
    if (!bytes) {
        error = "no such resource";
        return nullptr;
    }
    return WavFile::Decode(name, *bytes, error);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipResources::Load(std::string_view name) {
    (void)kReset;
    auto& cache = Cache();
    // Held through the read, so two threads asking for the same new name decode it once.
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.clips.find(name); found != cache.clips.end()) return found->second;
    std::string error;
    auto clip = Read(std::string(name), error);
    if (!clip) Log::Error("[Audio] Cannot load the clip \"" + std::string(name) + "\": " + error);
    cache.clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
