#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound asset: its name, its length and, when it came from a file, its
// samples as signed 16-bit PCM, channels interleaved. A length of 0 means
// unknown; a source holding such a clip plays it until stopped.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second and channel
    int channels = 0;
    std::vector<std::int16_t> samples;

    bool HasSamples() const { return frequency > 0 && channels > 0 && !samples.empty(); }

    // A clip of the given samples, its length worked out from them.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<std::int16_t> samples);
};

}  // namespace engine
