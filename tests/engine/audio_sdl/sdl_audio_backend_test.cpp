/*
 * Plays short generated tones through the SDL backend while SDL's disk driver writes the mix to a
 * file, then judges the outcome by counting that file's non-zero bytes. SDL picks its driver from
 * the environment when audio opens, so the fixture's variables have to be set before a test calls
 * Open. Both tests destroy the backend before they read the file, and skip themselves when Open
 * gives nothing.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio_sdl/sdl_audio_backend.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// SDL's disk driver mixes in real time into a file: no device needed.
class SdlAudioDiskTest : public EngineTest {
protected:
    void SetUp() override {
        raw = dataDir() / "mixed.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    }
    void TearDown() override {
        // Later tests in the same process would otherwise inherit the disk driver and this test's
        // file.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        EngineTest::TearDown();
    }

    // Zero bytes count as silence, so a file that is empty or cannot be opened also gives 0.
    std::size_t SoundingBytes() const {
        std::ifstream in(raw, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::size_t sounding = 0;
        for (char b : bytes) sounding += b != 0;
        return sounding;
    }

    static std::shared_ptr<engine::AudioClip> Tone() {
        std::vector<std::int16_t> samples(2205);
        // At 22050 Hz, 2205 mono samples last 0.1 s. The sign flips every 10 samples, which makes
        // a square wave with a period of 20 samples, about 1100 Hz.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 10) % 2 ? 8000 : -8000;
        return engine::AudioClip::FromSamples("tone", 22050, 1, std::move(samples));
    }

    std::filesystem::path raw;
};

TEST_F(SdlAudioDiskTest, APlayedClipIsMixedIntoTheOutputBeforeItCloses) {
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(error);
    if (!backend) GTEST_SKIP() << "SDL has no disk driver here: " << error;
    backend->Play({1, Tone(), 1.0f, false, "test", ""});
    // Calls about voices that never were, or have ended, change nothing.
    backend->SetGain(99, 0.5f);
    backend->Stop(99);
    backend.reset();  // lets the tone finish, then closes
    EXPECT_GT(SoundingBytes(), 0u);
}

TEST_F(SdlAudioDiskTest, ARestartReopensTheOutputAndSilencedVoicesStaySilent) {
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(error);
    if (!backend) GTEST_SKIP() << "SDL has no disk driver here: " << error;
    backend->Play({1, Tone(), 0.0f, true, "test", ""});
    EXPECT_EQ(backend->Restart(), "");
    backend->Play({2, Tone(), 0.0f, false, "test", ""});
    backend.reset();
    EXPECT_EQ(SoundingBytes(), 0u) << "both sounds played at gain 0";
}

}  // namespace
