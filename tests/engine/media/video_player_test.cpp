/*
 * Tests a video player component, first against a scripted back end that makes each frame
 * predictable, then against the FFmpeg back end with a real clip and decoder thread. Watched puts
 * a player on a new scene object and records the ends and errors it reports; the tests step engine
 * frames and compare these records with the player's state. Play itself shows no picture and
 * reports no error: both come from later frames, so a test has to step before it checks.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/render_texture.h"
#include "engine/media/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/video_ffmpeg/ffmpeg_video_backend.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_video_backend.h"

namespace {

using engine::VideoPlayer;

// A player on an object, with what it reported.
struct Watched {
    VideoPlayer* player = nullptr;
    int ends = 0;
    std::vector<std::string> errors;

    // Both callbacks capture this, so a Watched is built where it is used: a copy would leave them
    // writing to the original. They are added before a test can call Play, so they hear everything
    // from the first frame on.
    explicit Watched(const std::string& url, std::shared_ptr<engine::Texture2D> target = nullptr) {
        player = engine::SceneObject::Create("video")->AddComponent<VideoPlayer>();
        player->url = url;
        player->targetTexture = std::move(target);
        player->loopPointReached.Add([this] { ++ends; });
        player->errorReceived.Add([this](const std::string& message) { errors.push_back(message); });
    }
};

class VideoPlayerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        script.frameCount = 3;
        script.Install();
        clip = dataDir() / "clip.mp4";
        // The text is no video; the pictures come from the script. The file must still exist,
        // since an unreadable path ends in an error. The temporary stream closes with the
        // statement, so the content is written before a test opens it.
        std::ofstream(clip) << "scripted";
    }

    lexiburst::test::ScriptedVideo script;
    std::filesystem::path clip;
};

TEST_F(VideoPlayerTest, FramesFollowTheEngineFramesAndTheLastStaysAfterTheEnd) {
    auto target = std::make_shared<engine::RenderTexture>(4, 4);
    Watched video("file://" + clip.string(), target);
    EXPECT_EQ(video.player->frame(), -1);
    video.player->Play();
    EXPECT_TRUE(video.player->isPlaying());
    EXPECT_EQ(video.player->frame(), -1) << "nothing is on screen within Play";
    ASSERT_EQ(script.opened, std::vector<std::filesystem::path>{clip}) << "the path behind file://";

    // (frames stepped, frame on screen, ends heard)
    const struct { long frame; int ends; } steps[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 1}};
    // With three frames, the first step shows frame 0 and the third shows frame 2. The end is
    // heard on the fourth step, when the last frame has already been on screen, and the fifth step
    // checks that it is not announced again.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        StepFrame();
        EXPECT_EQ(video.player->frame(), steps[i].frame) << "after " << i + 1 << " frames";
        EXPECT_EQ(video.ends, steps[i].ends) << "after " << i + 1 << " frames";
        EXPECT_TRUE(video.player->isPlaying()) << "still playing on its last frame";
    }
    EXPECT_EQ(target->GetPixel32(0, 0).r, 2) << "the last frame is in the texture";
    video.player->Stop();
    EXPECT_FALSE(video.player->isPlaying());
    EXPECT_EQ(video.player->frame(), -1);
    // Counted after both the end and Stop, so the two together must close the back end once.
    EXPECT_EQ(script.closes, 1);
    EXPECT_TRUE(video.errors.empty());
}

TEST_F(VideoPlayerTest, ErrorsArriveOnTheNextUpdateAndStopThePlayer) {
    const std::string missing = (dataDir() / "gone.mp4").string();
    const struct {
        std::string url;
        std::string failWith;
        std::string expected;
    } cases[] = {
        {"file://" + missing, "", "Cannot read video file: " + missing},
        {missing, "", "Cannot read video file: " + missing},
        {"file://" + dataDir().string(), "", "Cannot read video file: " + dataDir().string()},
        {"https://example.invalid/ad.mp4", "", "Cannot read video file: https://example.invalid/ad.mp4"},
        {"file://" + clip.string(), "decoder broke", "decoder broke"},
    };
    // The first four cases fail on the path: nothing there, with and without the prefix, a
    // directory, and a web address. The last has a readable clip, so its message has to come from
    // failWith.
    for (const auto& c : cases) {
        // Set for every case, even when empty, so that one case's failure does not leak into the
        // next.
        script.failWith = c.failWith;
        Watched video(c.url);
        video.player->Play();
        EXPECT_TRUE(video.errors.empty()) << c.url << ": not from within Play";
        StepFrame();
        EXPECT_EQ(video.errors, std::vector<std::string>{c.expected}) << c.url;
        EXPECT_FALSE(video.player->isPlaying()) << c.url;
        EXPECT_EQ(video.player->frame(), -1) << c.url;
        StepFrames(3);
        EXPECT_EQ(video.errors.size(), 1u) << c.url << ": reported once";
        EXPECT_EQ(video.ends, 0) << c.url;
    }
}

TEST_F(VideoPlayerTest, WithoutABackEndPlayReportsAnError) {
    VideoPlayer::SetBackendFactory(nullptr);
    Watched video(clip.string());
    video.player->Play();
    StepFrame();
    EXPECT_EQ(video.errors, std::vector<std::string>{"No video playback on this platform"});
}

// The packaged clip, decoded for real.
class VideoPlayerFfmpegTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override { engine::FfmpegVideoBackend::Install(); }
    static std::filesystem::path PackagedClip() {
        return lexiburst::test::TestEnvironment::ResourceRoot() / "Ads" / "own_ad.mp4";
    }
    // Steps frames of 1/30 s, the clip's own rate, until the player ends or
    // fails, at most `limit`. The decoder is a real thread: while it has not
    // caught up, short frames are stepped until the next picture shows,
    // with a bound.
    void PlayOut(Watched& video, int limit = 120) {
        video.player->Play();
        for (int i = 0; i < limit && video.ends == 0 && video.errors.empty(); ++i) {
            const long before = video.player->frame();
            StepFrame(1.0 / 30.0);
            for (int wait = 0; wait < 400 && video.player->isPlaying() && video.ends == 0 &&
                               video.player->frame() == before;
                 ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                StepFrame(0.002);
            }
        }
    }
};

TEST_F(VideoPlayerFfmpegTest, APackagedClipPlaysToItsEndIntoTheTexture) {
    ASSERT_TRUE(std::filesystem::exists(PackagedClip()));
    auto target = std::make_shared<engine::RenderTexture>(54, 96);
    ASSERT_TRUE(target->Create());
    Watched video("file://" + PackagedClip().string(), target);
    long highest = -1;
    // Read inside the callback to catch the frame showing at the moment of the end. Frames count
    // from 0, so a 30-frame clip gives 29 at most.
    video.player->loopPointReached.Add([&] { highest = video.player->frame(); });
    PlayOut(video);
    // The message is evaluated on failure alone, when errors has an element for front() to return.
    EXPECT_TRUE(video.errors.empty()) << video.errors.front();
    EXPECT_EQ(video.ends, 1);
    EXPECT_GE(highest, 20) << "most of the 30 frames were shown";
    EXPECT_LE(highest, 29);
    EXPECT_TRUE(video.player->isPlaying());
    // The poster's dark blue background fills the bottom-left corner.
    const engine::Color32 corner = target->GetPixel32(1, 1);
    EXPECT_EQ(corner.a, 255);
    EXPECT_LT(corner.r + corner.g + corner.b, 300) << "a dark corner";
}

TEST_F(VideoPlayerFfmpegTest, BrokenFilesEndInAClearErrorNeverAHang) {
    std::ifstream in(PackagedClip(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    const struct {
        const char* name;
        std::string content;
        const char* startsWith;
    } cases[] = {
        {"text.mp4", "this is not a video at all", "Not a video file: "},
        {"empty.mp4", "", "Not a video file: "},
        {"truncated.mp4", bytes.substr(0, bytes.size() / 2), ""},
    };
    for (const auto& c : cases) {
        const auto file = dataDir() / c.name;
        std::ofstream(file, std::ios::binary) << c.content;
        Watched video(file.string());
        PlayOut(video);
        ASSERT_EQ(video.errors.size(), 1u) << c.name;
        // The truncated case has an empty prefix, which matches any wording; the next check still
        // demands the path in the message.
        EXPECT_TRUE(video.errors[0].starts_with(c.startsWith)) << video.errors[0];
        EXPECT_NE(video.errors[0].find(file.string()), std::string::npos) << video.errors[0];
        EXPECT_EQ(video.ends, 0) << c.name;
        EXPECT_FALSE(video.player->isPlaying());
    }
}

TEST_F(VideoPlayerFfmpegTest, AFileOverTheSizeCapIsNotRead) {
    const auto file = dataDir() / "huge.mp4";
    // The comma operator creates the empty file first, because resize_file needs an existing one,
    // and then yields its path. One byte over the cap is the smallest size that must be refused.
    std::filesystem::resize_file((std::ofstream(file), file), engine::FfmpegVideoBackend::kMaxClipBytes + 1);
    Watched video(file.string());
    PlayOut(video, 3);
    EXPECT_EQ(video.errors, std::vector<std::string>{"Video file is too large: " + file.string()});
}

}  // namespace
