#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/storage.h"
#include "foundation/start_up/chapter_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"
#include "meta/levels/chapter_set_config.h"
#include "meta/levels/chapters_state.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/sdk/core/http_test_fixture.h"
#include "tests/support/gzip_text.h"

namespace lexiburst::test {

// One pack line of a level of that name.
std::string LevelLine(const std::string& name, int bankId = 0);

// Holds the requests of a route until opened (or for at most a few
// seconds, so a failing test cannot hang the server).
class Gate {
public:
    void Wait();
    void Open();

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// The names of the played levels, in order.
std::vector<std::string> PlayedLevelNames();

// A host whose file downloader fetches from the loopback server into the
// test's data folder, and the chapter controller on it.
class ChapterSetTest : public http_test::HttpTest {
protected:
    ChapterSetTest();
    ~ChapterSetTest() override;
    void SetUp() override;

    struct Pack {
        std::string hash;
        std::string url;
    };

    static std::shared_ptr<ChapterSetConfig> MakeSet(int id, const std::vector<Pack>& packs);

    // Serves a pack's text under the path and answers its address.
    std::string ServePack(const std::string& path, const std::string& text);

    bool Load(std::shared_ptr<ChapterSetConfig> set);

    // Steps frames until the offline read has ended.
    bool FinishOffline();

    std::filesystem::path CacheFile() const;
    engine::Json CachedRecord() const;
    // The cache is written off the frame.
    bool WaitForCachedId(int id);

    using ScriptedResponse = lexiburst::test::ScriptedResponse;

    HostBuilder* builder = nullptr;
    ChapterRemoteConfigDataCtrl* ctrl = nullptr;
};

}  // namespace lexiburst::test
