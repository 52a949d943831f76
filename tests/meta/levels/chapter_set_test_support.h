#pragma once

#include <zlib.h>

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

namespace lexiburst::test {

// One pack line of a level of that name.
inline std::string LevelLine(const std::string& name, int bankId = 0) {
    return R"({"data": {"name": ")" + name + R"(", "gridSize": {"rows": 5, "cols": 5}}, "bank_id": )" +
           std::to_string(bankId) + R"(, "number": )" + std::to_string(bankId) + "}";
}

inline std::string Gzip(const std::string& plain) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, plain.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// Holds the requests of a route until opened (or for at most a few
// seconds, so a failing test cannot hang the server).
class Gate {
public:
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _open; });
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// The names of the played levels, in order.
inline std::vector<std::string> PlayedLevelNames() {
    std::vector<std::string> names;
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection) return names;
    for (const auto& chapter : collection->chapters)
        for (const auto& level : chapter->levelCollection.levels) names.push_back(level ? level->name : "<none>");
    return names;
}

// A host whose file downloader fetches from the loopback server into the
// test's data folder, and the chapter controller on it.
class ChapterSetTest : public http_test::HttpTest {
protected:
    void SetUp() override {
        builder = CreateHostBuilder();
        ASSERT_TRUE(BringUp(*builder));
        ctrl = engine::SceneObject::Create("ChapterRemoteConfigDataCtrl")->AddComponent<ChapterRemoteConfigDataCtrl>();
    }

    struct Pack {
        std::string hash;
        std::string url;
    };

    static std::shared_ptr<ChapterSetConfig> MakeSet(int id, const std::vector<Pack>& packs) {
        auto set = std::make_shared<ChapterSetConfig>();
        set->id = id;
        int from = 1;
        for (const auto& pack : packs) {
            auto config = std::make_shared<LevelPackConfig>();
            config->from = from;
            config->to = from + 9;
            from += 10;
            config->hash = pack.hash;
            config->fileUrl = pack.url;
            set->levelPackConfigs.push_back(config);
        }
        return set;
    }

    // Serves a pack's text under the path and answers its address.
    std::string ServePack(const std::string& path, const std::string& text) {
        server.Route("GET", path, ScriptedResponse(200, text));
        return server.Url(path);
    }

    bool Load(std::shared_ptr<ChapterSetConfig> set) {
        auto task = ctrl->LoadFromRemoteConfig(std::move(set));
        return Finish(task);
    }

    // Steps frames until the offline read has ended.
    bool FinishOffline() {
        return FramesUntil([this] { return ctrl->OfflineLoadFinished(); });
    }

    std::filesystem::path CacheFile() const { return TestEnvironment::DataDir() / "chapter-sets-cache" / "chapter-sets.json"; }
    engine::Json CachedRecord() const {
        const auto text = engine::Storage::ReadFile(CacheFile());
        return text ? engine::ParseJson(*text) : engine::Json();
    }
    // The cache is written off the frame.
    bool WaitForCachedId(int id) {
        return FramesUntil([&] {
            const auto record = CachedRecord();
            return record.is_object() && record.value("chapterSetId", -1) == id;
        });
    }

    using ScriptedResponse = lexiburst::test::ScriptedResponse;

    HostBuilder* builder = nullptr;
    ChapterRemoteConfigDataCtrl* ctrl = nullptr;
};

}  // namespace lexiburst::test
