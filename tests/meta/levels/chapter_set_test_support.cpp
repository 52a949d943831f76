/*
 * Supplies the parts the chapter set tests are built from: pack text, set configurations, a gate
 * that holds a response back, and readers for the played levels and the cache record. SetUp brings
 * the host up before it adds the controller. After that, Load and FinishOffline step frames until
 * the work they wait for has ended, and their result has to be checked, because false means it did
 * not end.
 */
#include "tests/meta/levels/chapter_set_test_support.h"

#include "engine/json/json.h"

namespace lexiburst::test {

std::string LevelLine(const std::string& name, int bankId) {
    // The name goes in unescaped, so it must hold no quotes or backslashes. The bank id is written
    // twice, as "bank_id" and as "number".
    return R"({"data": {"name": ")" + name + R"(", "gridSize": {"rows": 5, "cols": 5}}, "bank_id": )" +
           std::to_string(bankId) + R"(, "number": )" + std::to_string(bankId) + "}";
}

void Gate::Wait() {
    std::unique_lock lock(_mutex);
    // The predicate lets a Wait that comes after Open return at once and sends a spurious wake-up
    // back to sleep.
    _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _open; });
}

void Gate::Open() {
    {
        // The lock ends with this block, so a woken thread does not run into a mutex still held by
        // the notifier.
        std::lock_guard lock(_mutex);
        _open = true;
    }
    _changed.notify_all();
}

std::vector<std::string> PlayedLevelNames() {
    std::vector<std::string> names;
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection) return names;
    for (const auto& chapter : collection->chapters)
        for (const auto& level : chapter->levelCollection.levels) names.push_back(level ? level->name : "<none>");
    return names;
}

ChapterSetTest::ChapterSetTest() = default;
ChapterSetTest::~ChapterSetTest() = default;

void ChapterSetTest::SetUp() {
    builder = CreateHostBuilder();
    ASSERT_TRUE(BringUp(*builder));
    ctrl = engine::SceneObject::Create("ChapterRemoteConfigDataCtrl")->AddComponent<ChapterRemoteConfigDataCtrl>();
}

std::shared_ptr<ChapterSetConfig> ChapterSetTest::MakeSet(int id, const std::vector<Pack>& packs) {
    auto set = std::make_shared<ChapterSetConfig>();
    set->id = id;
    // Each pack covers ten numbers: the first 1 to 10, the second 11 to 20. Hashes are taken as
    // given, duplicates included.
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

std::string ChapterSetTest::ServePack(const std::string& path, const std::string& text) {
    server.Route("GET", path, ScriptedResponse(200, text));
    return server.Url(path);
}

bool ChapterSetTest::Load(std::shared_ptr<ChapterSetConfig> set) {
    auto task = ctrl->LoadFromRemoteConfig(std::move(set));
    return Finish(task);
}

bool ChapterSetTest::FinishOffline() {
    return FramesUntil([this] { return ctrl->OfflineLoadFinished(); });
}

std::filesystem::path ChapterSetTest::CacheFile() const {
    return TestEnvironment::DataDir() / "chapter-sets-cache" / "chapter-sets.json";
}

engine::Json ChapterSetTest::CachedRecord() const {
    const auto text = engine::Storage::ReadFile(CacheFile());
    // While there is no file, the answer is a null value and not an empty object.
    return text ? engine::ParseJson(*text) : engine::Json();
}

bool ChapterSetTest::WaitForCachedId(int id) {
    return FramesUntil([&] {
        const auto record = CachedRecord();
        // Checked for an object first, since a null record has no members to look up. A record
        // without an id reads as -1 and so matches none of the ids in use.
        return record.is_object() && record.value("chapterSetId", -1) == id;
    });
}

}  // namespace lexiburst::test
