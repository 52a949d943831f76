#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/json/json_fwd.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

enum class SoundPlaybackMode {
    OneShot = 0,  // overlaps whatever its source plays; debounced
    Single = 1,   // replaces what its source plays (music and the like)
};

// The authored clips are named by resource ("Audio/tile_flip") and loaded as
// the record is read; a clip that cannot be loaded is logged once and left
// out, so a config whose clips all fail stays silent.
struct AudioClipListCodec {
    static engine::Json Write(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, engine::JsonWriteContext&);
    static void Read(const engine::Json& json, std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};

// One sound as the game names it: the clips it picks from, the output
// (the identifier of the audio manager's source and mixer group it plays
// through) and how it plays.
struct SoundConfig : VisualDataModel {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::string outputIdentifier;  // empty: the config has no output and stays silent
    SoundPlaybackMode playbackMode = SoundPlaybackMode::OneShot;
    float volume = 1.0f;
    bool loop = false;
    float debounceTime = 0.0f;  // seconds of unscaled time between two one-shots

    // A clip drawn uniformly from the list; none for an empty list.
    std::shared_ptr<engine::AudioClip> GetPlayableClip() const;

    static const engine::JsonFieldTable<SoundConfig>& JsonFields();
};

// The ids of the sounds that shared code plays by name.
struct SoundConstants {
    static constexpr std::string_view TileClinks = "TileClinks";
    static constexpr std::string_view Whoosh = "Whoosh";
    static constexpr std::string_view Pop = "Pop";
};

}  // namespace lexiburst
