/*
 * Supplies menu tests with made-up chapters, direct access to the saved progress and a way into
 * debug mode. The helpers write to the game's shared state and services, so what they set is seen
 * by any component created afterwards.
 */
#include "tests/meta/main_menu/main_menu_test_support.h"

namespace lexiburst::test {

MainMenuTest::MainMenuTest() = default;
MainMenuTest::~MainMenuTest() = default;

// Each size makes one chapter: {3, 3} gives levels c0l0 to c0l2 and c1l0 to c1l2. A size of 0
// gives a chapter without levels.
std::shared_ptr<ChapterCollectionDataModel> MainMenuTest::LoadChapters(std::initializer_list<int> sizes) {
    auto collection = std::make_shared<ChapterCollectionDataModel>();
    int c = 0;
    for (int size : sizes) {
        auto chapter = std::make_shared<ChapterDataModel>();
        chapter->chapterName = "Chapter " + std::to_string(c + 1);
        for (int l = 0; l < size; ++l) {
            auto level = std::make_shared<LevelDataModel>();
            level->name = "c" + std::to_string(c) + "l" + std::to_string(l);
            chapter->levelCollection.levels.push_back(level);
        }
        collection->chapters.push_back(chapter);
        ++c;
    }
    ChapterState::SetChapterCollection(collection);
    return collection;
}

ChapterProgressionDataModel& MainMenuTest::Progress() { return *ChapterProgressionService::ProgressionData(); }

void MainMenuTest::SetProgress(int level, int total) {
    Progress().currentLevelProgress = level;
    // A negative total, the default, means the same as the level: SetProgress(3) sets both to 3,
    // SetProgress(5, 9) keeps them apart.
    Progress().totalLevelProgress = total < 0 ? level : total;
}

void MainMenuTest::EnableDebugMode() {
    // Must equal an entry in the values list written below, or the device does not count as a
    // debug one.
    engine::PlatformRequests::SetDeviceUniqueIdentifier("menu-device");
    const auto root = dataDir() / "resources";
    std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
    std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json")) << R"({"containers":[{"name":"testers","values":["menu-device"]}]})";
    engine::Resources::SetRoot(root);
}

}  // namespace lexiburst::test
