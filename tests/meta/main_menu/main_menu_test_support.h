#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "foundation/start_up/chapter_state.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/progression/chapter_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Chapters of made-up levels named "c<chapter>l<level>", the saved progress,
// and debug mode through the packaged device list.
class MainMenuTest : public EngineTest {
protected:
    static std::shared_ptr<ChapterCollectionDataModel> LoadChapters(std::initializer_list<int> sizes) {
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
    static ChapterProgressionDataModel& Progress() { return *ChapterProgressionService::ProgressionData(); }
    static void SetProgress(int level, int total = -1) {
        Progress().currentLevelProgress = level;
        Progress().totalLevelProgress = total < 0 ? level : total;
    }
    void EnableDebugMode() {
        engine::PlatformRequests::SetDeviceUniqueIdentifier("menu-device");
        const auto root = dataDir() / "resources";
        std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
        std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json")) << R"({"idfvs":["menu-device"]})";
        engine::Resources::SetRoot(root);
    }
};

}  // namespace lexiburst::test
