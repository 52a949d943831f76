/*
 * Builds a clip from interleaved samples and works out its length.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<std::int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    clip->channels = channels;
    clip->samples = std::move(samples);
    if (frequency > 0 && channels > 0) {
        // Dividing by channels counts frames: 88200 stereo samples are 44100 frames, one second at
        // 44100 Hz. A zero rate or channel count leaves the length at 0.
        const double frames = static_cast<double>(clip->samples.size()) / channels;
        clip->length = static_cast<float>(frames / frequency);
    }
    return clip;
}

}  // namespace engine
