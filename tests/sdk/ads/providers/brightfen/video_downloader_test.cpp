/*
 * Follows the clips of the creatives from the configuration to files on disk and back to their
 * deletion. Each test brings the manager up over a list of creatives, waits for the transfers, and
 * compares the downloader's records with the folder, the log and the number of requests the server
 * saw. Some then send a second configuration or start a second manager, to see what is kept,
 * fetched again or deleted.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/sdk/ads/providers/brightfen/own_video_ads_test_support.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class VideoDownloaderTest : public bfn_test::OwnVideoAdsTest {
protected:
    // Goes through `own`, so it may be called only after Up, and not between a manager.reset() and
    // the next Up.
    const bfn::VideoDownloader& Downloader() const { return *own->Downloader(); }
    // A URL without a recorded file gives an empty path instead of an exception, so the check that
    // uses it fails by itself.
    std::string PathOf(const std::string& url) const {
        const auto it = Downloader().DownloadedFilePaths().find(url);
        return it == Downloader().DownloadedFilePaths().end() ? std::string() : it->second;
    }
};

TEST_F(VideoDownloaderTest, TheClipLandsUnderItsUrlDigestAndASecondStartAsksTheServerNothing) {
    const std::string url = Url("/v/a.mp4");
    Up(ConfigWith(Block({{"a", url}})));
    EXPECT_EQ(Downloader().DownloadedVideos(), std::vector<std::string>{url});
    const fs::path file = PathOf(url);
    EXPECT_EQ(file.parent_path(), dataDir() / "FileDownloader");
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex("[0-9A-F]{64}\\.mp4")))
        << file.filename();
    EXPECT_EQ(ReadFile(file), ClipA);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(BrightfenLines().size() >= 3);
    EXPECT_EQ(BrightfenLines()[1], "[BFNSDK][Ads][Brightfen] Starting video predownload");

    // The next start, over the same folder and configuration.
    manager.reset();
    // The new manager makes a new provider, while the server and the folder stay as they were. The
    // request count of 1 therefore covers both starts, and the path can only be known again from
    // the disk.
    Up(ConfigWith(Block({{"a", url}})));
    EXPECT_EQ(Downloader().DownloadedVideos(), std::vector<std::string>{url});
    EXPECT_EQ(PathOf(url), file.string());
    EXPECT_EQ(server.RequestCount(), 1u) << "the cached clip is found again without the network";
}

TEST_F(VideoDownloaderTest, ASharedUrlIsOneEntryAndAnEmptyUrlIsNeverAskedFor) {
    const std::string url = Url("/v/a.mp4");
    // Two creatives share one URL and two have none. In the last id the JSON parser turns the
    // backslash and "n" into a real line break; the warning shows it as \x0a, so the id cannot
    // begin a log line of its own.
    Up(ConfigWith(Block({{"a", url}, {"twin", url}, {"blank", ""}, {"blank\\n[BFNSDK] forged", ""}})));
    EXPECT_EQ(Downloader().DownloadedVideos(), std::vector<std::string>{url});
    EXPECT_EQ(server.RequestCount(), 1u) << "the second creative joins the first one's transfer";
    EXPECT_EQ(BrightfenLines(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "[BFNSDK][Ads][Brightfen] Creative with ID blank has empty video URL",
                  "[BFNSDK][Ads][Brightfen] Creative with ID blank\\x0a[BFNSDK] forged has empty video URL"}));
    // Either "a" or "twin" may be picked, so only the start of the event is compared. Several
    // requests give a wrongly kept "blank" more chances to turn up.
    for (int i = 0; i < 4; ++i) {
        own->RequestInterstitial("unit", -1.0f, nullptr);
        EXPECT_NE(Last(), "InterstitialAdLoaded unit blank");
        EXPECT_EQ(Last().rfind("InterstitialAdLoaded unit ", 0), 0u) << Last();
    }
}

TEST_F(VideoDownloaderTest, AFailedDownloadLeavesTheCreativeUnplayableUntilTheNextUpdate) {
    const std::string url = Url("/v/late.mp4");
    // The server has no route for this path yet, so the transfer ends in failure; the route is
    // added further down.
    Up(ConfigWith(Block({{"late", url}})));
    EXPECT_TRUE(Downloader().DownloadedVideos().empty());
    EXPECT_EQ(BrightfenLines(engine::LogLevel::Error),
              std::vector<std::string>{"[BFNSDK][Ads][Brightfen] Failed to download video: " + url});
    own->RequestInterstitial("unit", -1.0f, nullptr);
    EXPECT_EQ(Last(), "InterstitialAdFailedToLoad unit: No suitable creative available");
    own->RequestRewardedVideo("unit", -1.0f, nullptr);
    EXPECT_EQ(Last(), "RewardedAdFailedToLoad unit: No suitable creative available");
    // Counted after both requests for an ad, so the 30 frames, three simulated seconds, are all
    // that could add to it.
    const std::size_t asked = server.RequestCount();
    StepFrames(30, kFrame);
    EXPECT_EQ(server.RequestCount(), asked) << "no retry of its own";

    server.Route("GET", "/v/late.mp4", lexiburst::test::ScriptedResponse(200, "late clip", "video/mp4"));
    // The creative is the same as before. The update alone makes the downloader try again.
    Update(ConfigWith(Block({{"late", url}})));
    own->RequestInterstitial("unit", -1.0f, nullptr);
    EXPECT_EQ(Last(), "InterstitialAdLoaded unit late");
}

TEST_F(VideoDownloaderTest, ALeavingCreativesFileGoesAtTheNextUpdateUnlessItsUrlIsStillUsed) {
    const std::string a = Url("/v/a.mp4");
    const std::string b = Url("/v/b.mp4");
    // Three creatives over two URLs: when "a" and "b" leave, the first URL has no user left, while
    // the second still has "b2".
    Up(ConfigWith(Block({{"a", a}, {"b", b}, {"b2", b}})));
    // Both paths are taken now, because the entry for `a` is gone after the update and PathOf
    // would give an empty string.
    const fs::path fileA = PathOf(a);
    const fs::path fileB = PathOf(b);
    ASSERT_TRUE(fs::exists(fileA));
    ASSERT_TRUE(fs::exists(fileB));

    Update(ConfigWith(Block({{"b2", b}})));
    EXPECT_FALSE(fs::exists(fileA));
    EXPECT_TRUE(fs::exists(fileB)) << "b2 still plays it";
    EXPECT_EQ(Downloader().DownloadedVideos(), std::vector<std::string>{b});
    EXPECT_EQ(Downloader().DownloadedFilePaths().count(a), 0u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Ads][Brightfen] Removed URL from cache: " + a));
}

// A file is deleted only if this run recorded it and it lies in the download folder. The clip
// meets both conditions, the local file only the first and the older file only the second.
TEST_F(VideoDownloaderTest, AnEmptyListDeletesTheRunsDownloadsButNeverALocalFileOfTheGame) {
    const std::string a = Url("/v/a.mp4");
    const fs::path local = dataDir() / "level-progression" / "level-progression.json";
    fs::create_directories(local.parent_path());
    std::ofstream(local) << "{\"version\":\"0.1.0\"}";
    Up(ConfigWith(Block({{"a", a}, {"local", local.string()}})));
    ASSERT_EQ(Downloader().DownloadedVideos().size(), 2u) << "the file downloader answers a local path as it is";
    const fs::path fileA = PathOf(a);
    // A file the game once downloaded itself, which no creative of this run named.
    const fs::path older = dataDir() / "FileDownloader" / "OLDER.mp4";
    // Written after Up, when the download of the clip has already made the folder.
    std::ofstream(older) << "older";

    Update(ConfigWith(R"({"interstitials": {"creatives": []}})"));
    EXPECT_FALSE(fs::exists(fileA));
    EXPECT_EQ(ReadFile(local), "{\"version\":\"0.1.0\"}") << "not the provider's to delete";
    EXPECT_TRUE(fs::exists(older)) << "only what this run recorded goes";
    EXPECT_TRUE(Downloader().DownloadedVideos().empty());
    // The record of the local file is dropped as well, although the file itself stays on disk.
    EXPECT_TRUE(Downloader().DownloadedFilePaths().empty());
    EXPECT_EQ(BrightfenLines(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "[BFNSDK][Ads][Brightfen] No creatives found in configuration, videos won't be downloaded",
                  "[BFNSDK][Ads][Brightfen] Not deleting a video file outside the download folder: " +
                      local.string()}));
}

}  // namespace
