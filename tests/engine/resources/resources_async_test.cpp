/*
 * Loads text and JSON through engine::Resources as tasks, and checks their values, their errors
 * and the thread they resume on. SetUp writes small files into a temporary resource root, and the
 * tests step frames until a task completes before asking for its Result. The root is a global
 * setting, so TearDown must point it back for the tests that follow.
 */
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/main_thread_queue.h"
#include "engine/json/json_codec.h"
#include "engine/json/json_error.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

class ResourcesAsyncTest : public lexiburst::test::TasksTest {
protected:
    void SetUp() override {
        root = dataDir() / "packaged";
        engine::Storage::WriteFileAtomic(root / "Configs" / "tutorial.json", R"({"steps": 3})");
        engine::Storage::WriteFileAtomic(root / "Configs" / "broken.json", "{ not json");
        engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        engine::Resources::SetRoot(lexiburst::test::TestEnvironment::ResourceRoot());
        TasksTest::TearDown();
    }
    std::filesystem::path root;
};

// The continuation notes the thread it resumes on.
engine::Task<int> StepsOf(std::string name, bool& resumedOnMain) {
    const auto json = co_await engine::Resources::LoadJsonAsync(std::move(name));
    resumedOnMain = engine::MainThreadQueue::IsMainThread();
    // A missing file gives an empty result rather than an exception, and -1 stands for it here.
    co_return json ? json->at("steps").get<int>() : -1;
}

TEST_F(ResourcesAsyncTest, AJsonLoadIsParsedAwayAndResumesOnTheMainThread) {
    bool onMain = false;
    auto steps = StepsOf("Configs/tutorial", onMain);
    ASSERT_TRUE(StepUntilWithin([&] { return steps.IsCompleted(); }));
    EXPECT_EQ(steps.Result(), 3);
    EXPECT_TRUE(onMain);

    auto missing = StepsOf("Configs/none", onMain);
    ASSERT_TRUE(StepUntilWithin([&] { return missing.IsCompleted(); }));
    EXPECT_EQ(missing.Result(), -1);

    auto text = engine::Resources::LoadTextAsync("Configs/tutorial");
    ASSERT_TRUE(StepUntilWithin([&] { return text.IsCompleted(); }));
    EXPECT_EQ(text.Result(), std::optional<std::string>(R"({"steps": 3})"));
}

TEST_F(ResourcesAsyncTest, BadJsonAndRefusedNamesFaultTheTask) {
    auto broken = engine::Resources::LoadJsonAsync("Configs/broken");
    auto outside = engine::Resources::LoadTextAsync("../secrets");
    // Neither call throws when it is made. The error is held in the task and thrown by Result, so
    // both must complete first.
    ASSERT_TRUE(StepUntilWithin([&] { return broken.IsCompleted() && outside.IsCompleted(); }));
    EXPECT_THROW(broken.Result(), engine::JsonError);
    EXPECT_THROW(outside.Result(), std::invalid_argument);
}

}  // namespace
