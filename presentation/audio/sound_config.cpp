/*
 * Reads and writes a sound's clip list as resource names, picks the clip to play and declares the
 * JSON fields of SoundConfig. The field table uses AudioClipListCodec for the clips, so clips are
 * loaded while a config is being read.
 */
#include "presentation/audio/sound_config.h"

#include <algorithm>

#include "engine/audio/audio_clip_resources.h"
#include "engine/core/random.h"
#include "engine/json/json.h"

namespace lexiburst {

engine::Json AudioClipListCodec::Write(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                       engine::JsonWriteContext&) {
    engine::Json names = engine::Json::array();
    for (const auto& clip : clips)
        if (clip) names.push_back(clip->name);
    return names;
}

void AudioClipListCodec::Read(const engine::Json& json, std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (!json.is_array()) engine::json_detail::Mismatch("an array of clip names", json);
    // Every entry is checked before the list is cleared, so malformed input is reported while the
    // old clips are still in place.
    for (const auto& name : json)
        if (!name.is_string()) engine::json_detail::Mismatch("a clip name", name);
    clips.clear();
    for (const auto& name : json) {
        if (auto clip = engine::AudioClipResources::Load(name.get_ref<const std::string&>())) clips.push_back(clip);
    }
}

std::shared_ptr<engine::AudioClip> SoundConfig::GetPlayableClip() const {
    if (clips.empty()) return nullptr;
    if (clips.size() == 1) return clips.front();
    const int drawn = engine::Random::Range(0, static_cast<int>(clips.size()));
    // The clamp keeps the index valid whatever is drawn: with three clips, a draw of 3 gives index
    // 2 and a draw of -1 gives index 0.
    return clips[std::min(static_cast<std::size_t>(std::max(drawn, 0)), clips.size() - 1)];
}

}  // namespace lexiburst

namespace lexiburst {

const engine::JsonFieldTable<SoundConfig>& SoundConfig::JsonFields() {
    // Built once, on the first call, and shared afterwards. The base model's fields are passed in
    // first, so a config carries those too.
    static const auto table = engine::MakeJsonFields<SoundConfig>(
        VisualDataModel::JsonFields(), engine::JsonField<AudioClipListCodec>("clips", &SoundConfig::clips),
        engine::JsonField("outputIdentifier", &SoundConfig::outputIdentifier),
        engine::JsonField("playbackMode", &SoundConfig::playbackMode),
        engine::JsonField("volume", &SoundConfig::volume), engine::JsonField("loop", &SoundConfig::loop),
        engine::JsonField("debounceTime", &SoundConfig::debounceTime));
    return table;
}

}  // namespace lexiburst
