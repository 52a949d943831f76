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
    MainMenuTest();
    ~MainMenuTest() override;

    static std::shared_ptr<ChapterCollectionDataModel> LoadChapters(std::initializer_list<int> sizes);
    static ChapterProgressionDataModel& Progress();
    static void SetProgress(int level, int total = -1);
    void EnableDebugMode();
};

}  // namespace lexiburst::test
