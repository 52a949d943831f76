#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// RIFF WAVE files of integer PCM: 8- or 16-bit samples, one to eight
// channels. Decoding checks every size against the bytes it was given, so a
// cut or forged file is an error, never a read past the end.
struct WavFile {
    // The clip, or none with `error` saying why.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const unsigned char> bytes,
                                             std::string& error);

    // The clip as a 16-bit PCM file; the same clip always gives the same bytes.
    static std::vector<unsigned char> Encode(const AudioClip& clip);
};

}  // namespace engine
