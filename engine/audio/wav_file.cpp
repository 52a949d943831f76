/*
 * Turns RIFF WAVE bytes into an AudioClip of 16-bit samples, and a clip back into such a file.
 * Decode walks the chunk list, has ReadFormat check the format chunk, notes where the sample data
 * lies, and converts samples only after the walk, so the two chunks may come in either order. A
 * failure gives a null clip and a reason in `error`. Encode writes one fixed layout, a 44-byte
 * header and then the samples. Both directions handle numbers byte by byte, low byte first, so the
 * host's byte order does not matter.
 */
#include "engine/audio/wav_file.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
// With this tag the actual format stands further into the chunk, so ReadFormat looks there before
// it judges.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxFrequency = 384000;

// The caller must make sure two bytes are readable at p. The bytes 0x44 0xAC give 0xAC44, which is
// 44100.
std::uint16_t ReadU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}
// The array type accepts only literals of four characters plus the terminator, so a tag of the
// wrong length does not compile. The terminator is not written.
void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t bitsPerSample = 0;
};

// Needs `size` readable bytes at p, which Decode has checked. A returned Format has 1 to 8
// channels and 8 or 16 bits, so the frame size Decode divides by is at least 1.
std::optional<Format> ReadFormat(const unsigned char* p, std::uint32_t size, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return std::nullopt;
    }
    std::uint16_t tag = ReadU16(p);
    // The size test keeps the read at offset 24 inside the chunk. A shorter extensible chunk keeps
    // its own tag and is refused just below.
    if (tag == kFormatExtensible && size >= 40) tag = ReadU16(p + 24);  // the sub-format's first two bytes
    if (tag != kFormatPcm) {
        error = "not integer PCM (format " + std::to_string(tag) + ")";
        return std::nullopt;
    }
    // The values follow the field order of Format. Bytes 8 to 13, the byte rate and block size,
    // are skipped because Decode works out the frame size itself.
    Format format{ReadU16(p + 2), ReadU32(p + 4), ReadU16(p + 14)};
    if (format.channels < 1 || format.channels > kMaxChannels) {
        error = "unsupported channel count " + std::to_string(format.channels);
        return std::nullopt;
    }
    if (format.frequency < 1 || format.frequency > kMaxFrequency) {
        error = "unsupported sample rate " + std::to_string(format.frequency);
        return std::nullopt;
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        error = "unsupported sample size of " + std::to_string(format.bitsPerSample) + " bits";
        return std::nullopt;
    }
    return format;
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::string name, std::span<const unsigned char> bytes,
                                           std::string& error) {
    error.clear();
    // The length test has to come first, as the comparisons read up to byte 12. The size stored in
    // the RIFF header is not used; the span's length bounds the walk.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    std::span<const unsigned char> data;
    bool haveData = false;
    std::size_t at = 12;
    // Fewer than eight bytes at the end cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        const unsigned char* header = bytes.data() + at;
        const std::uint32_t size = ReadU32(header + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the span, so this subtraction cannot wrap, while
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format = ReadFormat(bytes.data() + body, size, error);
            if (!format) return nullptr;
        } else if (std::memcmp(header, "data", 4) == 0) {
            data = bytes.subspan(body, size);
            haveData = true;
        }
        // A 5-byte chunk at offset 12 has its body at 20, so the next header is at 26. If the last
        // chunk lacks its padding byte, `at` lands past the end and the loop stops.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    if (!format) {
        error = "no format chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "no data chunk";
        return nullptr;
    }
    const std::size_t bytesPerFrame = static_cast<std::size_t>(format->channels) * (format->bitsPerSample / 8);
    // Only whole frames count: 16-bit stereo takes 4 bytes a frame, so 10 bytes give 2 frames and
    // the last 2 bytes are dropped.
    const std::size_t frames = data.size() / bytesPerFrame;
    if (frames == 0) {
        error = "no samples";
        return nullptr;
    }
    std::vector<std::int16_t> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Both sizes end up on the 16-bit scale: an 8-bit 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        if (format->bitsPerSample == 16) {
            samples[i] = static_cast<std::int16_t>(ReadU16(data.data() + 2 * i));
        } else {
            // 8-bit WAV samples are unsigned around 128.
            samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
        }
    }
    return AudioClip::FromSamples(std::move(name), static_cast<int>(format->frequency), format->channels,
                                  std::move(samples));
}

std::vector<unsigned char> WavFile::Encode(const AudioClip& clip) {
    // A clip with no channel count or frequency still gets a usable header, as one channel at
    // 22050 Hz.
    const std::uint16_t channels = static_cast<std::uint16_t>(clip.channels > 0 ? clip.channels : 1);
    const std::uint32_t frequency = static_cast<std::uint32_t>(clip.frequency > 0 ? clip.frequency : 22050);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // header, then the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, frequency);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(out, frequency * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the bit pattern, so -1 is written as FF FF. Two bytes a sample make the chunk
    // even, so it needs no padding.
    for (const std::int16_t sample : clip.samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace engine
