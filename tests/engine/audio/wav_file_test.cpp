/*
 * Tests WAV encoding and decoding on bytes in memory, then the loading of clips by resource name.
 * Several inputs are made by encoding a clip without samples and overwriting header bytes at fixed
 * positions, so they depend on the encoder writing a plain 44-byte header. A refused file gives no
 * clip and a reason in the error text, while the loader writes its reason to the log.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_resources.h"
#include "engine/audio/wav_file.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// Taking int lets letters and numbers stand in one list; each value is then cut to a byte.
std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
    std::vector<unsigned char> out;
    for (int v : values) out.push_back(static_cast<unsigned char>(v));
    return out;
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    // Puts the lowest byte first, as RIFF files do: 4 becomes 4, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

TEST(WavFileTest, A16BitClipSurvivesEncodingAndDecodingUnchanged) {
    // The samples include both ends of the 16-bit range, where a sign or clipping error would
    // show.
    const auto clip = engine::AudioClip::FromSamples("tone", 22050, 1, {0, 1200, -32768, 32767, -5, 7});
    const auto bytes = engine::WavFile::Encode(*clip);
    // The header takes 44 bytes and the six samples two bytes each.
    EXPECT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(engine::WavFile::Encode(*clip), bytes);  // the same bytes every time

    std::string error;
    const auto decoded = engine::WavFile::Decode("tone", bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->frequency, 22050);
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->samples, clip->samples);
    EXPECT_FLOAT_EQ(decoded->length, 6.0f / 22050.0f);
}

TEST(WavFileTest, EightBitStereoSamplesAreWidenedAroundTheirMiddle) {
    auto bytes = engine::WavFile::Encode(*engine::AudioClip::FromSamples("x", 8000, 2, {}));
    // Rewrite the header for 8-bit stereo and add two frames.
    bytes[32] = 2;   // block align
    bytes[34] = 8;   // bits per sample
    // Cuts off the last four header bytes, which hold the data size, so that the new size of 4 can
    // take their place: two frames of two one-byte samples.
    bytes.resize(40);
    Put32(bytes, 4);
    for (int v : {128, 255, 0, 129}) bytes.push_back(static_cast<unsigned char>(v));
    std::string error;
    const auto clip = engine::WavFile::Decode("x", bytes, error);
    ASSERT_TRUE(clip) << error;
    // 8-bit samples are unsigned with 128 as silence, so each becomes (v - 128) * 256: 255 gives
    // 32512, 0 gives -32768 and 129 gives 256.
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256, 256}));
    // Length counts frames and not samples: four samples in two channels are two frames.
    EXPECT_FLOAT_EQ(clip->length, 2.0f / 8000.0f);
}

struct BrokenWav {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* error;
};

void PrintTo(const BrokenWav& c, std::ostream* os) { *os << c.name; }

// dataBytes is how much data really follows, declaredData what the header claims. Giving 4 and 400
// makes a file that was cut short.
std::vector<unsigned char> Header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                                  std::uint32_t dataBytes, std::uint32_t declaredData) {
    auto bytes = engine::WavFile::Encode(*engine::AudioClip::FromSamples("x", 22050, 1, {}));
    bytes[20] = static_cast<unsigned char>(format & 0xFF);
    bytes[21] = static_cast<unsigned char>(format >> 8);
    // Channels and bits are written as a single byte while the high byte stays as encoded, so both
    // have to be below 256 here.
    bytes[22] = static_cast<unsigned char>(channels);
    bytes[34] = static_cast<unsigned char>(bits);
    bytes.resize(40);
    Put32(bytes, declaredData);
    bytes.resize(bytes.size() + dataBytes, 0);
    return bytes;
}

class WavFileBrokenTest : public ::testing::TestWithParam<BrokenWav> {};

TEST_P(WavFileBrokenTest, IsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(engine::WavFile::Decode("broken", GetParam().bytes, error));
    EXPECT_EQ(error, GetParam().error);
}

// Each case made by Header breaks one thing and keeps the rest valid, so the expected reason is
// the one that applies. The "text" case is 12 bytes long, as long as the start of a WAV file, and
// is therefore refused for its content and not for being short.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFileBrokenTest,
    ::testing::Values(BrokenWav{"empty", {}, "not a RIFF WAVE file"},
                      BrokenWav{"text", Bytes({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}),
                                "not a RIFF WAVE file"},
                      BrokenWav{"cut_data", Header(1, 1, 16, 4, 400), "a chunk runs past the end of the file"},
                      BrokenWav{"float", Header(3, 1, 16, 4, 4), "not integer PCM (format 3)"},
                      BrokenWav{"no_channels", Header(1, 0, 16, 4, 4), "unsupported channel count 0"},
                      BrokenWav{"24_bit", Header(1, 1, 24, 6, 6), "unsupported sample size of 24 bits"},
                      BrokenWav{"no_samples", Header(1, 1, 16, 0, 0), "no samples"},
                      BrokenWav{"no_chunks", Bytes({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}),
                                "no format chunk"}),
    [](const auto& info) { return std::string(info.param.name); });

class AudioClipResourcesTest : public EngineTest {};

TEST_F(AudioClipResourcesTest, APackagedClipLoadsOnceAndIsShared) {
    const auto first = engine::AudioClipResources::Load("Audio/tile_flip");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->HasSamples());
    EXPECT_GT(first->length, 0.0f);
    // Compares pointers, so an equal copy loaded a second time would fail.
    EXPECT_EQ(engine::AudioClipResources::Load("Audio/tile_flip"), first);
}

TEST_F(AudioClipResourcesTest, AMissingOrUnsafeClipIsLoggedOnceAndStaysNone) {
    EXPECT_FALSE(engine::AudioClipResources::Load("Audio/no_such_clip"));
    EXPECT_FALSE(engine::AudioClipResources::Load("Audio/no_such_clip"));
    EXPECT_FALSE(engine::AudioClipResources::Load("../outside"));
    const auto errors = log().Messages(engine::LogLevel::Error);
    // Three loads give two errors, because the second request for the same missing name adds none.
    // It also stops the test before errors is indexed if there are fewer.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Audio] Cannot load the clip \"Audio/no_such_clip\": no such resource");
    EXPECT_NE(errors[1].find("[Audio] Cannot load the clip \"../outside\": Refused resource name"), std::string::npos);
}

}  // namespace
