/*
 * Runs a file downloader against local scripted servers and checks the returned path, the stored
 * bytes, the number of requests and the log lines. A download is a task that advances as frames
 * are stepped: it looks for a stored copy, joins a transfer already running for that URL, or waits
 * for a free slot. Failures end the task with an empty result and must give the slot back. A gate
 * shared by fixture and server routes holds responses open, so tests can look at transfers while
 * they overlap. Package resources and local paths take routes of their own that make no request.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"
#include "engine/net/web_request.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "sdk/core/file_downloader/download_file_name.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "tests/sdk/core/file_downloader/truncating_server.h"
#include "tests/sdk/core/http_test_fixture.h"
#include "tests/support/gzip_text.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using lexiburst::test::RecordedRequest;
using lexiburst::test::Gzip;
using lexiburst::test::ScriptedResponse;

// Log checks compare whole lines, so this must match the logger's output exactly, including the
// trailing space.
constexpr const char* Prefix = "[BFNSDK][FileDownloader]<FileDownloader> ";

std::string Line(const std::string& message) { return Prefix + message; }

// A missing file becomes the text "<missing>", so a comparison fails with a readable message
// instead of needing a separate check.
std::string ReadAll(const fs::path& path) { return engine::Storage::ReadFile(path).value_or("<missing>"); }

// Holds every request that reaches it until opened (or for at most a few
// seconds, so a failing test cannot hang the server), and counts how many
// it held at once.
struct Gate {
    std::mutex mutex;
    // Signalled once, when the gate opens. All waiting requests may then go, so it must wake all
    // of them.
    std::condition_variable changed;
    // Stays true once set, so requests arriving after Open pass straight through.
    bool open = false;
    int inside = 0;
    // The highest value `inside` has reached; it does not fall when requests leave, so it can be
    // read after the transfers are over.
    int mostInside = 0;

    void Pass() {
        std::unique_lock lock(mutex);
        ++inside;
        mostInside = std::max(mostInside, inside);
        // The predicate covers a gate opened before the wait began and wake-ups without a signal.
        // The lock is released while waiting, which is what lets further requests enter and be
        // counted.
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return open; });
        --inside;
    }
    void Open() {
        {
            // Held just for the change of the flag and released before the notification, so woken
            // threads do not run straight into a held mutex.
            std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    int MostInside() {
        // Server handlers update the value on other threads, hence the lock even for a plain read.
        std::lock_guard lock(mutex);
        return mostInside;
    }
};

class FileDownloaderTest : public http_test::HttpTest {
protected:
    // Many checks look for Info lines, which need the log level set to Info.
    void SetUp() override { SetSdkLogLevel(bfn::LogLevel::Info); }
    void TearDown() override {
        // Opened first, so that a request still held in a handler can finish before the base class
        // takes the rest down. A test that failed before opening the gate relies on this.
        gate->Open();
        // The timeout is a static setting shared by the whole process; without the reset, one
        // test's short value would carry over into the next.
        engine::WebRequestSettings::stallTimeout = engine::WebRequestSettings::DefaultStallTimeout;
        HttpTest::TearDown();
    }

    // Starts a download and steps frames until it ends. An empty result means either a failed
    // download or a task that did not finish; the latter is also recorded as a test failure, with
    // the URL.
    std::optional<std::string> Fetch(const std::string& url, bfn::DownloadProgressCallback progress = {}) {
        auto task = downloader->Download(url, std::move(progress));
        EXPECT_TRUE(Finish(task)) << url;
        return task.IsCompleted() ? task.GetResult() : std::nullopt;
    }

    void RouteGated(const std::string& path, const std::string& body) {
        // The lambda holds its own shared pointer to the gate, so the gate lives as long as the
        // route does, even past the fixture member.
        server.Route("GET", path, [gate = gate, body](const RecordedRequest&) {
            gate->Pass();
            return ScriptedResponse(200, body, "application/octet-stream");
        });
    }

    // Computes where a URL's file would be without touching the disk, so tests can check that
    // nothing was stored there.
    fs::path StoredPath(const std::string& url) { return downloader->DownloadPath() / bfn::download_file_name::For(url); }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<bfn::FileDownloader> downloader = std::make_shared<bfn::FileDownloader>(*bfn::LoggerFactory::Default());
};

TEST_F(FileDownloaderTest, StoresUnderThePersistentFolderAndServesTheCopyAfterwards) {
    server.Route("GET", "/levels/pack.json", ScriptedResponse(200, "{\"levels\":3}", "application/json"));
    const std::string url = server.Url("/levels/pack.json");

    std::vector<float> progress;
    const auto path = Fetch(url, [&progress](float value) { progress.push_back(value); });

    ASSERT_TRUE(path);
    // The name is the upper-case SHA-256 of the full URL plus the extension from its path.
    // Different URLs therefore get different names even when their last path parts agree.
    EXPECT_EQ(fs::path(*path), dataDir() / "FileDownloader" / (engine::Sha256Hex(url, engine::HexCase::Upper) + ".json"));
    EXPECT_EQ(ReadAll(*path), "{\"levels\":3}");
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(downloader->IsDownloaded(url));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("File `" + url + "` is not cached. Downloading...")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Starting download `" + url + "`")));
    // The body {"levels":3} is 12 characters long. The elapsed time varies, so the line is matched
    // up to that point.
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, Line("Downloaded `" + url + "` 12 bytes in ")));

    // Cleared so that the lines found below come from the second call.
    log().Clear();
    EXPECT_EQ(Fetch(url), path);
    // Still one request after two calls: the second was answered from the stored file.
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("File `" + url + "` cached path is `" + *path + "`")));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("File `" + url + "` is cached")));
}

TEST_F(FileDownloaderTest, FiveNewUrlsRunAtMostThreeAtOnce) {
    std::vector<std::string> urls;
    std::vector<engine::Task<std::optional<std::string>>> tasks;
    for (int i = 0; i < 5; ++i) {
        const std::string path = "/file" + std::to_string(i) + ".txt";
        RouteGated(path, "body " + std::to_string(i));
        urls.push_back(server.Url(path));
        tasks.push_back(downloader->Download(urls.back()));
    }
    // Waits until three requests are at the server, where the gate holds them. Without the gate
    // they could finish early and let the others start.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() >= 3; }));
    // Extra frames give a fourth transfer the chance to start, which makes the count of 3 below
    // meaningful.
    StepFrames(12);
    EXPECT_EQ(engine::WebRequest::RunningCount(), 3u);
    // Slots are given out in the order of the calls: files 0 to 2 have started, 3 and 4 are
    // waiting without a start line.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Starting download `" + urls[i] + "`")));
    for (int i = 3; i < 5; ++i) EXPECT_FALSE(log().Contains(LogLevel::Info, Line("Starting download `" + urls[i] + "`")));

    gate->Open();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Finish(tasks[i]));
        ASSERT_TRUE(tasks[i].GetResult()) << urls[i];
        EXPECT_EQ(ReadAll(*tasks[i].GetResult()), "body " + std::to_string(i));
    }
    EXPECT_EQ(server.RequestCount(), 5u);
    // The server's own view of the limit, covering the time after the gate opened as well. It is
    // an upper bound because the later two need not overlap.
    EXPECT_LE(gate->MostInside(), 3);
}

// The second call comes before any frame has run, so no file exists yet and it must join the
// pending transfer. Both tasks then give the same path.
TEST_F(FileDownloaderTest, TheSameUrlTwiceInOneFrameMakesOneTransfer) {
    RouteGated("/shared.bin", "shared");
    const std::string url = server.Url("/shared.bin");
    auto first = downloader->Download(url);
    auto second = downloader->Download(url);
    gate->Open();

    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    ASSERT_TRUE(first.GetResult());
    EXPECT_EQ(first.GetResult(), second.GetResult());
    EXPECT_EQ(server.RequestCount(), 1u);
    const auto lines = log().Messages(LogLevel::Info);
    // Exactly one line, from the second call; the first one started the transfer.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Line("File `" + url + "` is already being downloaded")), 1);
}

TEST_F(FileDownloaderTest, AGzipUrlIsStoredUnpackedUnderItsGzName) {
    const std::string plain = "apple\nbanana\ncherry\n";
    server.Route("GET", "/words.gz", ScriptedResponse(200, Gzip(plain), "application/octet-stream"));
    const std::string url = server.Url("/words.gz");

    const auto path = Fetch(url);

    ASSERT_TRUE(path);
    // The name keeps .gz although the content is already plain text, so readers must not unpack it
    // again.
    EXPECT_EQ(fs::path(*path).extension(), ".gz");
    EXPECT_EQ(ReadAll(*path), plain);
}

TEST_F(FileDownloaderTest, GzipThatDoesNotUnpackIsAStorageFailure) {
    server.Route("GET", "/broken.gz", ScriptedResponse(200, "not gzip at all", "application/octet-stream"));
    const std::string url = server.Url("/broken.gz");

    // The transfer succeeds with status 200, and the failure comes while storing. It is therefore
    // logged as a caching error at Error level rather than as a failed download, and no file is
    // left.
    EXPECT_FALSE(Fetch(url));
    EXPECT_FALSE(fs::exists(StoredPath(url)));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, Line("Failed to cache file `" + url + "` with error: ")));
}

// The status decides the log level: 404 and 500 are logged as Info, 422 as Error. In each case the
// result is empty and nothing is remembered, so a later call tries again.
TEST_F(FileDownloaderTest, FailedAnswersGiveNoneAtTheirLogLevelAndAreTriedAgainLater) {
    struct Case {
        int status;
        LogLevel expected;
        // The level at which the line must be absent, so a failure logged at both levels would not
        // pass.
        LogLevel other;
    };
    for (const Case& c : {Case{404, LogLevel::Info, LogLevel::Error}, Case{422, LogLevel::Error, LogLevel::Info},
                          Case{500, LogLevel::Info, LogLevel::Error}}) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status" + std::to_string(c.status) + ".json";
        server.Route("GET", path, ScriptedResponse(c.status, "{}", "application/json"));
        const std::string url = server.Url(path);
        const std::string failure = Line("Failed to download `" + url + "` with error: ");
        // The server keeps counting across the loop, so the check is relative: two fetches add two
        // requests.
        const std::size_t before = server.RequestCount();

        EXPECT_FALSE(Fetch(url));
        EXPECT_TRUE(log().ContainsSubstring(c.expected, failure));
        EXPECT_FALSE(log().ContainsSubstring(c.other, failure));
        EXPECT_FALSE(downloader->IsDownloaded(url));
        // The failure left no entry behind: the next call transfers again.
        EXPECT_FALSE(Fetch(url));
        EXPECT_EQ(server.RequestCount(), before + 2);
    }
}

TEST_F(FileDownloaderTest, AServerThatDiesMidBodyLeavesNoFile) {
    file_downloader_test::TruncatingServer truncating(100000, 1000);
    const std::string url = truncating.Url("/big.bin");

    EXPECT_FALSE(Fetch(url));
    // One connection means the broken transfer was not retried within the same call.
    EXPECT_EQ(truncating.Connections(), 1);
    EXPECT_FALSE(downloader->IsDownloaded(url));
    // Nothing half-written lingers beside it either.
    if (fs::exists(downloader->DownloadPath())) {
        // is_empty throws for a path that does not exist, so the folder is checked first; it may
        // not have been created at all.
        EXPECT_TRUE(fs::is_empty(downloader->DownloadPath()));
    }
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, Line("Failed to download `" + url + "` with error: ")));
}

TEST_F(FileDownloaderTest, AStalledTransferFreesItsSlot) {
    // Set before the downloads start, and short enough for the test to see the stall end in about
    // a second.
    engine::WebRequestSettings::stallTimeout = std::chrono::seconds(1);
    // With a single slot the second download cannot start until the first has let go, so its
    // success proves that the slot was freed.
    downloader->Settings().MaxConcurrentDownloads = 1;
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/stalled.json", silent);
    server.Route("GET", "/next.json", ScriptedResponse(200, "next", "application/json"));

    auto stalled = downloader->Download(server.Url("/stalled.json"));
    auto next = downloader->Download(server.Url("/next.json"));

    ASSERT_TRUE(Finish(next));
    // No separate wait is needed: the slot had to be released before the other download could run,
    // so this task must have ended by now.
    ASSERT_TRUE(stalled.IsCompleted());
    EXPECT_FALSE(stalled.GetResult());
    ASSERT_TRUE(next.GetResult());
    EXPECT_EQ(ReadAll(*next.GetResult()), "next");
}

TEST_F(FileDownloaderTest, AFileOverTheDownloadersCapIsDroppedAndADrippingServerFreesItsSlot) {
    downloader->Settings().MaxConcurrentDownloads = 1;
    // The cap splits the two bodies: 5000 bytes exceed it, while the 1000 bytes of the dripping
    // one do not. The drip is thus ended by the one-second deadline and not by its size.
    downloader->Settings().MaxFileBytes = 1000;
    downloader->Settings().DeadlineSeconds = 1;
    ScriptedResponse big(200, std::string(5000, 'b'), "application/octet-stream");
    // A chunked response carries no Content-Length, so the excess is found while the body arrives
    // and not from a header.
    big.chunked = true;
    ScriptedResponse drip(200, std::string(1000, 'd'), "application/octet-stream");
    drip.dripEvery = std::chrono::milliseconds(100);  // never stalls, would take 100 s
    server.Route("GET", "/big.bin", big);
    server.Route("GET", "/drip.bin", drip);
    server.Route("GET", "/next.json", ScriptedResponse(200, "next", "application/json"));

    const std::string bigUrl = server.Url("/big.bin");
    EXPECT_FALSE(Fetch(bigUrl));
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Failed to download `" + bigUrl +
                                                    "` with error: Response body larger than 1000 bytes: " + bigUrl)));
    EXPECT_FALSE(downloader->IsDownloaded(bigUrl));

    auto dripping = downloader->Download(server.Url("/drip.bin"));
    auto next = downloader->Download(server.Url("/next.json"));
    ASSERT_TRUE(Finish(next));
    ASSERT_TRUE(dripping.IsCompleted());
    EXPECT_FALSE(dripping.GetResult());
    ASSERT_TRUE(next.GetResult());
    EXPECT_EQ(ReadAll(*next.GetResult()), "next");
}

// A transfer that keeps moving resets a stall timer, so a minimum speed is needed to end it. Three
// drips fill all the slots, and a fourth download can finish only after at least one of them is
// cut.
TEST_F(FileDownloaderTest, SlowDripsAreCutAtTheSpeedFloorAndFreeEverySlot) {
    // The defaults: three drips must not hold the three slots for minutes.
    EXPECT_EQ(downloader->Settings().MaxFileBytes, 64ull * 1024 * 1024);
    EXPECT_GT(downloader->Settings().MinBytesPerSecond, 1u);
    EXPECT_LE(downloader->Settings().SlowSeconds, 30);

    downloader->Settings().MinBytesPerSecond = 1000;
    // At 20 bytes a second against a floor of 1000, each drip is below the limit from the start
    // and is cut after about one second; the full 1000 bytes would take 50.
    downloader->Settings().SlowSeconds = 1;
    ScriptedResponse drip(200, std::string(1000, 'd'), "application/octet-stream");
    drip.dripEvery = std::chrono::milliseconds(50);  // 20 bytes a second: never a stall
    std::vector<engine::Task<std::optional<std::string>>> drips;
    for (int i = 0; i < 3; ++i) {
        const std::string path = "/drip-" + std::to_string(i) + ".bin";
        server.Route("GET", path, drip);
        drips.push_back(downloader->Download(server.Url(path)));
    }
    server.Route("GET", "/fourth.json", ScriptedResponse(200, "fourth", "application/json"));
    auto fourth = downloader->Download(server.Url("/fourth.json"));

    ASSERT_TRUE(Finish(fourth));
    ASSERT_TRUE(fourth.GetResult());
    EXPECT_EQ(ReadAll(*fourth.GetResult()), "fourth");
    for (auto& dripping : drips) {
        // The drips began together under the same limits, so all three are expected to be over by
        // the time the fourth is done.
        ASSERT_TRUE(dripping.IsCompleted());
        EXPECT_FALSE(dripping.GetResult());
    }
    const std::string url = server.Url("/drip-0.bin");
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("Failed to download `" + url +
                                                    "` with error: Request moved fewer than 1000 bytes a second for 1 s: " +
                                                    url)));
}

TEST_F(FileDownloaderTest, ARefusedTransferIsLoggedAsRefusedNotAsDownloaded) {
    // The redirect points back to its own address, so following it cannot reach a final answer and
    // the request has to be given up.
    server.Route("GET", "/loop", ScriptedResponse(302, "moved", "text/plain", {{"Location", "/loop"}}));
    const std::string url = server.Url("/loop");
    EXPECT_FALSE(Fetch(url));
    // The response did carry a body, but a refused transfer must not be reported as downloaded.
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, Line("Downloaded `" + url + "`")));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Info, Line("Failed to download `" + url + "` with error: ")));
    EXPECT_FALSE(downloader->IsDownloaded(url));
}

// Taken literally, a limit of zero would leave both tasks waiting for good. It acts as a limit of
// one, so the two run in turn and both finish.
TEST_F(FileDownloaderTest, ALimitBelowOneStillLetsOneTransferRun) {
    downloader->Settings().MaxConcurrentDownloads = 0;
    server.Route("GET", "/a.txt", ScriptedResponse(200, "a"));
    server.Route("GET", "/b.txt", ScriptedResponse(200, "b"));
    auto a = downloader->Download(server.Url("/a.txt"));
    auto b = downloader->Download(server.Url("/b.txt"));
    ASSERT_TRUE(Finish(a));
    ASSERT_TRUE(Finish(b));
    EXPECT_TRUE(a.GetResult());
    EXPECT_TRUE(b.GetResult());
}

// The request is turned down before any transfer exists. The task must still end, and its entry
// must be removed, or the second call would join a transfer that can no longer complete.
TEST_F(FileDownloaderTest, AUrlTheRequestFacilityRefusesEndsItsTask) {
    const std::string url = "ftp://127.0.0.1/file.txt";
    EXPECT_FALSE(Fetch(url));
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, Line("Failed to download `" + url + "` with error: ")));
    // Cleared so that the check for the "already being downloaded" line concerns the second call.
    log().Clear();
    EXPECT_FALSE(Fetch(url));
    EXPECT_FALSE(log().Contains(LogLevel::Info, Line("File `" + url + "` is already being downloaded")));
}

// An exception from the callback is logged and the download continues, so a faulty observer costs
// its caller the progress display and not the file.
TEST_F(FileDownloaderTest, AFailingProgressCallbackDoesNotStopTheTransfer) {
    server.Route("GET", "/progress.txt", ScriptedResponse(200, "done"));
    const auto path = Fetch(server.Url("/progress.txt"), [](float) { throw std::runtime_error("observer failed"); });
    ASSERT_TRUE(path);
    EXPECT_EQ(ReadAll(*path), "done");
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "observer failed"));
}

TEST_F(FileDownloaderTest, AResourcesUrlIsCopiedFromThePackageWithoutARequest) {
    // A sibling of the data folder, named after it so that each data folder gets its own. Being
    // next to it also makes the "../" name below lead to a real file.
    const fs::path root = dataDir().parent_path() / (dataDir().filename().string() + "-resources");
    fs::create_directories(root / "BuiltInConfigs");
    std::ofstream(root / "BuiltInConfigs" / "localizations.json") << "{\"lang\":\"en\"}";
    fs::create_directories(dataDir());
    // Bait for the escaping names below. It has the .json extension that resource names leave out,
    // so those names would find it if they were followed.
    std::ofstream(dataDir() / "secret.json") << "secret";
    engine::Resources::SetRoot(root);

    // The name has no extension, while the packaged file is localizations.json.
    const std::string url = "resources://BuiltInConfigs/localizations";
    const auto path = Fetch(url);
    ASSERT_TRUE(path);
    EXPECT_EQ(ReadAll(*path), "{\"lang\":\"en\"}");
    EXPECT_EQ(engine::WebRequest::RunningCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);

    // Every call copies it again, over whatever is there.
    std::ofstream(*path) << "changed";
    // GetFilePath is no mere lookup for resources: it copies again and restores the text that was
    // just overwritten. Local changes to the copy are therefore lost at the next call.
    EXPECT_EQ(downloader->GetFilePath(url), path);
    EXPECT_EQ(ReadAll(*path), "{\"lang\":\"en\"}");

    // Names are confined to the resource root.
    for (const std::string& escaping : {"resources://../" + dataDir().filename().string() + "/secret",
                                       "resources://" + (dataDir() / "secret").string()}) {
        SCOPED_TRACE(escaping);
        // The file behind both names exists, so the refusal comes from where it lies. One name
        // climbs with "..", the other is absolute, and joining an absolute path to a root with
        // std::filesystem drops the root.
        EXPECT_FALSE(downloader->GetFilePath(escaping));
        EXPECT_FALSE(Fetch(escaping));
        EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, Line("Failed to copy resource `" + escaping + "`")));
    }

    // A name the package lacks is an error of its own, never a request.
    const std::string missing = "resources://BuiltInConfigs/absent";
    EXPECT_FALSE(downloader->GetFilePath(missing));
    EXPECT_FALSE(Fetch(missing));
    EXPECT_TRUE(log().Contains(
        LogLevel::Error,
        Line("Failed to copy resource `" + missing + "` with error: no packaged resource \"BuiltInConfigs/absent\"")));
    EXPECT_EQ(engine::WebRequest::RunningCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
    // The folder lies outside the data folder, so this test removes it itself.
    fs::remove_all(root);
}

TEST_F(FileDownloaderTest, LocalPathsAreServedOnlyFromInsideThePersistentFolder) {
    fs::create_directories(dataDir() / "levels");
    std::ofstream(dataDir() / "levels" / "pack.json") << "{}";
    // Placed beside the data folder under a similar name, so a check that compares only the
    // leading characters of the path would accept it.
    const fs::path outside = dataDir().parent_path() / (dataDir().filename().string() + "-outside.json");
    std::ofstream(outside) << "{}";
    fs::create_symlink(outside, dataDir() / "link.json");

    const std::string inside = (dataDir() / "levels" / "pack.json").string();
    // The same path comes back: local files are used in place and not copied into the download
    // folder.
    EXPECT_EQ(Fetch(inside), inside);
    EXPECT_TRUE(log().Contains(LogLevel::Info, Line("File `" + inside + "` is already a local path")));

    const std::string missing = (dataDir() / "levels" / "none.json").string();
    EXPECT_FALSE(Fetch(missing));
    EXPECT_TRUE(log().Contains(LogLevel::Error, Line("File `" + missing + "` is already a local path, but it does not exist")));

    // Four ways out: an absolute path with the same leading text, a ".." step, a link inside the
    // folder that points outside, and an unrelated system file. The second and third begin with
    // the data folder's path, so the path has to be resolved before it is compared.
    for (const std::string& refused : {outside.string(), (dataDir() / ".." / outside.filename()).string(),
                                      (dataDir() / "link.json").string(), std::string("/etc/passwd")}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Fetch(refused));
        EXPECT_TRUE(log().Contains(LogLevel::Error, Line("File `" + refused + "` is a local path outside the persistent data folder")));
    }
    EXPECT_EQ(server.RequestCount(), 0u);
    // Written outside the data folder, so it is deleted here.
    fs::remove(outside);
}

TEST_F(FileDownloaderTest, AnEmptyUrlIsAnError) {
    EXPECT_FALSE(downloader->GetFilePath(""));
    EXPECT_FALSE(downloader->IsDownloaded(""));
    EXPECT_FALSE(Fetch(""));
    // One Error line from each of the three calls, so every entry point checks for an empty URL by
    // itself.
    EXPECT_EQ(log().Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log().Contains(LogLevel::Error, Line("URL is null or empty")));
}

// Uses no fixture, because the name is computed from the URL text alone.
TEST(DownloadFileNameTest, NamesAreTheUpperCaseHashPlusThePathExtension) {
    // The SHA-256 of "abc", a published test vector.
    EXPECT_EQ(bfn::download_file_name::For("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

    struct Case {
        std::string url;
        // What is expected after the hash, including the dot; empty when the path gives no
        // extension.
        std::string suffix;
    };
    for (const Case& c : {Case{"https://cdn.example/a/words.json", ".json"},
                          Case{"https://cdn.example/a/words.json?v=2", ".json"},
                          Case{"https://cdn.example/a/words.json#top", ".json"},
                          Case{"https://cdn.example/a/words.gz", ".gz"},
                          Case{"https://cdn.example/a/file?v=1.5", "."},
                          Case{"https://cdn.example/dir.v2/file", ""},
                          Case{"https://cdn.example/a/file.", ""},
                          Case{"resources://BuiltInConfigs/localizations", ""}}) {
        SCOPED_TRACE(c.url);
        // The hash covers the whole URL, query and fragment included. So words.json and
        // words.json?v=2 share the suffix .json but get different names, and a changed query leads
        // to a new download. The dot in dir.v2 belongs to a folder and adds nothing.
        EXPECT_EQ(bfn::download_file_name::For(c.url), engine::Sha256Hex(c.url, engine::HexCase::Upper) + c.suffix);
    }
}

}  // namespace
